#include "data/settings/KeywordEncryption.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "data/text/StringTools.h"
#include "engine/net/WebRequest.h"

#include <memory>

namespace Framework {

std::string KeywordEncryption::KeywordFilePath() {
    return AppSetting::PackagedFolder() + "/" + AppSetting::PlatformName() + "/buildpackege";
}

std::string KeywordEncryption::GetValue(const std::string& name) {
    const auto found = keywords_.find(name);
    return found == keywords_.end() ? name : found->second;
}

void KeywordEncryption::AddKeywords(const std::optional<std::string>& table) {
    if (!table) {
        CLog::Error("关键字：文件无法解密，关键字表为空");
        return;
    }
    for (const std::string& line : StringTools::SplitStr(*table, '\n')) {
        const auto parts = StringTools::SplitStr(line, '|');
        if (parts.size() != 2) continue;
        const std::string key = StringTools::Trim(parts[0]);
        if (keywords_.count(key)) continue;
        keywords_.emplace(key, StringTools::Trim(parts[1]));
    }
}

Kelvo::Routine KeywordEncryption::LoadKeywords(Decipher decipher) {
    const std::unique_ptr<Kelvo::WebRequest> request = Kelvo::WebRequest::Get("file://" + KeywordFilePath());
    request->Send();
    // The wait holds a plain pointer: the routine's frame owns the request.
    co_await Kelvo::WaitUntil([pending = request.get()] {
        Kelvo::WebRequest::PollAll();
        return pending->isDone();
    });
    if (request->isNetworkError() || request->isHttpError()) {
        CLog::Log("关键字：" + request->error());
        co_return;
    }
    AddKeywords(decipher(request->data()));
}

void KeywordEncryption::Clear() { keywords_.clear(); }

} // namespace Framework
