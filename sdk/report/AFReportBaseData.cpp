/*
 * Names an attribution record after its runtime class and serialises it.
 */
#include "sdk/report/AFReportBaseData.h"

#include "framework/pool/ReferenceType.h"

#include <typeinfo>

namespace ZelSDK {

std::string AFReportBaseData::GetEventKey() const { return Framework::ReferenceType::Of(typeid(*this)).Name; }

std::string AFReportBaseData::ToJson() const {
    nlohmann::ordered_json json;
    // ordered_json keeps insertion order, so att comes first.
    json["att"] = att;
    WriteFields(json);
    return json.dump();
}

} // namespace ZelSDK
