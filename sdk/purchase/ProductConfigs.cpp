/*
 * Loads the product table from XML and answers lookups by key or product id. Expat callbacks first
 * collect raw attributes into a Reader; rows are built only once the whole document has parsed, so
 * a broken file never leaves a partial table.
 */
#include "sdk/purchase/ProductConfigs.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"

#include <algorithm>
#include <map>

#include <expat.h>

namespace ZelSDK {
namespace {

using Framework::CLog;

// Collects what the callbacks see during one parse; depth is 1 inside the root element.
struct Reader {
    int depth = 0;
    bool sawRoot = false;
    std::optional<std::string> productKey;
    bool hasProductKey = false;
    std::vector<std::map<std::string, std::string>> children;
};

std::map<std::string, std::string> Attributes(const XML_Char** attributes) {
    std::map<std::string, std::string> found;
    // Expat passes names and values alternately, ended by a null pointer.
    for (int i = 0; attributes[i] && attributes[i + 1]; i += 2) found.emplace(attributes[i], attributes[i + 1]);
    return found;
}

void XMLCALL Start(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& reader = *static_cast<Reader*>(data);
    ++reader.depth;
    if (reader.depth == 1 && std::string(name) == "Products") {
        reader.sawRoot = true;
        auto found = Attributes(attributes);
        if (auto it = found.find("ProductKey"); it != found.end()) {
            reader.productKey = it->second;
            reader.hasProductKey = true;
        }
    } else if (reader.depth == 2 && reader.sawRoot) {
        reader.children.push_back(Attributes(attributes));
    }
}

void XMLCALL End(void* data, const XML_Char*) { --static_cast<Reader*>(data)->depth; }

// A missing attribute reads as empty text, so an incomplete row is still loaded.
std::string Take(std::map<std::string, std::string>& attributes, const char* key) {
    auto it = attributes.find(key);
    return it == attributes.end() ? std::string() : it->second;
}

} // namespace

ProductConfigs::Parse ProductConfigs::ParseProductConfigsXml(const std::vector<std::uint8_t>* bytes) {
    // Cleared before any check, so each failure result leaves an empty table.
    rows_.clear();
    if (!bytes || bytes->empty()) {
        CLog::Error("本地不存在内购配置文件");
        return Parse::NoBytes;
    }
    Reader reader;
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &reader);
    XML_SetElementHandler(parser, Start, End);
    // The final 1 marks this as the last chunk, which makes a truncated document an error.
    const bool parsed = XML_Parse(parser, reinterpret_cast<const char*>(bytes->data()), static_cast<int>(bytes->size()), 1) ==
                        XML_STATUS_OK;
    XML_ParserFree(parser);
    if (!parsed) return Parse::Malformed;
    if (!reader.sawRoot) return Parse::NoRoot;
    // If the attribute is absent, a productKey from an earlier parse stays.
    if (reader.hasProductKey) productKey = reader.productKey;
    else CLog::Warning("未找到订阅商品的查询ProductKey");
    CLog::IAPLog("ProductKey=" + productKey.value_or(""));
    for (auto& attributes : reader.children) {
        ProductData row{Take(attributes, "GameKey"), Take(attributes, "productID"), Take(attributes, "productType"),
                        Take(attributes, "GameName")};
        // Rows without a GameKey share the empty key, so only the first of them is kept.
        if (GetProductByGameKey(row.GameKey)) {
            CLog::Error("初始化商品列表错误，存在相同的商品ID[" + row.GameKey + "]");
            continue;
        }
        rows_.push_back(std::move(row));
    }
    CLog::IAPLog("从xml文件中初始化商品内购表完成");
    return Parse::Loaded;
}

// The pointer refers into rows_ and is valid only until the next parse or Clear.
const ProductData* ProductConfigs::GetProductByGameKey(const std::string& GameKey) const {
    auto it = std::find_if(rows_.begin(), rows_.end(), [&](const ProductData& row) { return row.GameKey == GameKey; });
    return it == rows_.end() ? nullptr : &*it;
}

const ProductData* ProductConfigs::GetProductByProductId(const std::string& productID) const {
    const bool collection = Framework::AppSetting::IsGameColletion;
    // In a collection several mini-games may list the same product id, so the GameName has to
    // match too.
    auto it = std::find_if(rows_.begin(), rows_.end(), [&](const ProductData& row) {
        return row.productID == productID && (!collection || row.GameName == Framework::AppSetting::DodeZazuName());
    });
    return it == rows_.end() ? nullptr : &*it;
}

} // namespace ZelSDK
