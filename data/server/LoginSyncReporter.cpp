/*
 * Turns the steps of the game-data sync into named analytics events and hands them to the current
 * DataReports hook. The start report stores the user id that the later reports read, so it has to
 * come first in a sync; before it they would send an empty id.
 */
#include "data/server/LoginSyncReporter.h"

#include "data/reporting/DataReports.h"

namespace Framework {

void LoginSyncReporter::ReportLoginStartSynData(std::int64_t uid, bool forceDownload, bool newPlayer) {
    // Stored before the event is built, because the event already reads it.
    CurrentUserId = std::to_string(uid);
    DataReports::Current().ServerReport("login_startsyndata", {{"login_uid", CurrentUserId},
                                                               {"login_isnewplayer", newPlayer ? 1 : 0},
                                                               {"login_isfocusupdate", forceDownload ? 1 : 0}});
}

// Only one id is kept here, so the caller has to supply the earlier user's.
void LoginSyncReporter::ReportLoginSynDataChangeUser(const std::string& previousUserId) {
    DataReports::Current().ServerReport("login_SynDatachangeuser",
                                        {{"login_uid", CurrentUserId}, {"login_lastuid", previousUserId}});
}

void LoginSyncReporter::ReportLoginFocusUpdate() {
    DataReports::Current().ServerReport("login_focusupdate", {{"login_uid", CurrentUserId}});
}

void LoginSyncReporter::ReportLoginFocusUpload() {
    DataReports::Current().ServerReport("login_focusupload", {{"login_uid", CurrentUserId}});
}

// The keys travel as one joined string, not as a list.
void LoginSyncReporter::ReportLoginSynDataNeedUpdateData(const std::vector<std::string>& keys) {
    DataReports::Current().ServerReport("login_synData_needUpdateData",
                                        {{"login_uid", CurrentUserId}, {"login_keys", JoinKeys(keys)}});
}

void LoginSyncReporter::ReportLoginSynDataNeedUploadData(const std::vector<std::string>& keys) {
    DataReports::Current().ServerReport("login_syndata_needuploaddata",
                                        {{"login_uid", CurrentUserId}, {"login_keys", JoinKeys(keys)}});
}

void LoginSyncReporter::ReportLoginSynDataActionSucess() {
    DataReports::Current().ServerReport("login_syndata_actionsuccess", {{"login_uid", CurrentUserId}});
}

std::string LoginSyncReporter::JoinKeys(const std::vector<std::string>& keys) {
    std::string joined;
    // An empty list gives an empty string, and a "*" inside a key could not be told from the
    // separator.
    for (const std::string& key : keys) joined += key + "*";
    return joined;
}

} // namespace Framework
