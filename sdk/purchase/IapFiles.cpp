/*
 * Stores two small JSON documents in enciphered form: a list of commodities as an array, and
 * handled orders as an object from order id to state. Reads check the outer shape first and then
 * each entry, so a damaged entry is skipped without losing the rest. Saves write the complete
 * collection, so a caller changing one entry reads, edits and saves the whole.
 */
#include "sdk/purchase/IapFiles.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "data/settings/GamePath.h"
#include "sdk/bridge/JsonFields.h"
#include "sdk/bridge/SdkFiles.h"


namespace ZelSDK {
namespace {

using Framework::CLog;
using nlohmann::json;

// Joins the three parts as they are, adding no separator, so any separator must already be in the
// first two.
std::string GamePathOf(const char* fileName) {
    return Framework::GamePath::Instance().UserDataPath() + Framework::AppSetting::DodeZazuName() + fileName;
}

} // namespace

std::string IapFiles::CommodityPath() { return GamePathOf(CommoditySaveFileName); }

std::vector<Commodity> IapFiles::ReadCommodityInfo() {
    const auto document = SdkFiles::ReadEnciphered(CommodityPath());
    std::vector<Commodity> commodities;
    // No document and a document of the wrong shape both give an empty list, so the caller cannot
    // tell them from a list saved empty.
    if (!document || !document->is_array()) return commodities;
    for (const auto& entry : *document) {
        if (!entry.is_object()) continue;
        const JsonFields record(entry, "Commodity");
        commodities.push_back(Commodity{record.Get<std::string>("GameKey"), record.Get<std::string>("productType"),
                                        record.Get("state", 0), record.Get<std::string>("dataTime")});
    }
    return commodities;
}

bool IapFiles::SaveCommodityInfo(const std::vector<Commodity>& commodities) {
    // The parentheses matter: with braces, json could wrap the list in a second array, whose only
    // element is no object and would be skipped on reading.
    return SdkFiles::WriteEnciphered(CommodityPath(), json(commodities));
}

void IapFiles::DeleteCommodityInfo() { SdkFiles::Delete(CommodityPath()); }

std::string IapFiles::HandledOrdersPath() { return GamePathOf(HandledOrdersFileName); }

std::map<std::string, std::string> IapFiles::ReadHandledOrders() {
    const auto document = SdkFiles::ReadEnciphered(HandledOrdersPath());
    std::map<std::string, std::string> orders;
    if (!document || !document->is_object()) return orders;
    // States that are not strings are dropped: {"a":"delivered","b":1} gives only "a".
    for (const auto& [id, state] : document->items())
        if (state.is_string()) orders[id] = state.get<std::string>();
    return orders;
}

bool IapFiles::SaveHandledOrders(const std::map<std::string, std::string>& orders) {
    return SdkFiles::WriteEnciphered(HandledOrdersPath(), json(orders));
}

} // namespace ZelSDK
