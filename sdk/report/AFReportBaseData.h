#pragma once
// ZelSDK::AFReportBaseData — the base of an attribution record: its event id
// is the class name, and the whole record (att first, then what the class
// adds) is its JSON. Unlike the new-style records it has no schema and no
// pool; ReportManager::ReportAttEvent sends it.
#include <string>

#include <nlohmann/json.hpp>

namespace ZelSDK {

class AFReportBaseData {
public:
    virtual ~AFReportBaseData() = default;

    // Attribution events must carry att true; the sender mends a false one.
    bool att = true;

    // The runtime class name without namespace or enclosing class.
    std::string GetEventKey() const;
    // The whole record as JSON object text.
    std::string ToJson() const;

protected:
    // A derived record writes its own fields, in declaration order.
    virtual void WriteFields(nlohmann::ordered_json& json) const {}
};

} // namespace ZelSDK
