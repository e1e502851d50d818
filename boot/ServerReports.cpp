/*
 * Forwards analytics events from the data layer to the SDK's report manager. Install sets Send as
 * the data layer's hook; Send picks a sender by event name, and that sender fills a record of the
 * matching type and hands it to the manager.
 */
#include "boot/ServerReports.h"

#include "data/reporting/DataReports.h"
#include "sdk/report/NewReportRecords.h"
#include "sdk/report/ReportManager.h"

#include <map>
#include <string>
#include <variant>

namespace Framework::ServerReports {

namespace {

// One instance is made for each record type, all with the same signature, so that they fit in one
// table. Without a manager the event is dropped.
template <class Record>
void SendAs(const DataReports::Fields& fields) {
    ZelSDK::ReportManager* reports = ZelSDK::ReportManager::Instance();
    if (!reports) return;
    auto record = reports->GetNewReportJsonData<Record>();
    for (const auto& [name, value] : fields) {
        // Text is tried first; any other value is read as an int.
        if (const auto* text = std::get_if<std::string>(&value)) record->SetText(name, *text);
        else record->SetInt(name, std::get<int>(value));
    }
    reports->SendNewEvent(*record);
}

void Send(const std::string& event, const DataReports::Fields& fields) {
    using namespace ZelSDK::NewReport;
    using Sender = void (*)(const DataReports::Fields&);
    // Built on the first event and kept for later ones.
    static const std::map<std::string, Sender> senders{
        {"login_startsyndata", &SendAs<login_startsyndata>},
        {"login_SynDatachangeuser", &SendAs<login_SynDatachangeuser>},
        {"login_focusupdate", &SendAs<login_focusupdate>},
        {"login_focusupload", &SendAs<login_focusupload>},
        {"login_synData_needUpdateData", &SendAs<login_synData_needUpdateData>},
        {"login_syndata_needuploaddata", &SendAs<login_syndata_needuploaddata>},
        {"login_syndata_actionsuccess", &SendAs<login_syndata_actionsuccess>},
        {"login_nethttperror", &SendAs<login_nethttperror>},
    };
    // An event name that is not in the table is ignored.
    if (const auto sender = senders.find(event); sender != senders.end()) sender->second(fields);
}

} // namespace

void Install() { DataReports::Current().serverReport = &Send; }

} // namespace Framework::ServerReports
