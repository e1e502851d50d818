#include "data/server/HttpUrl.h"

#include "app/framework/log/CLog.h"
#include "data/server/HttpProtocol.h"

namespace Framework {

std::string HttpUrl::Join(const std::string& base, const std::string& path) {
    std::string joined = base;
    while (!joined.empty() && joined.back() == '/') joined.pop_back();
    if (!path.empty() && path.front() != '/') joined += '/';
    return joined + path;
}

void HttpUrl::BuildUrls() {
    for (int id = 2; id <= 17; ++id) fixed_[id] = Join(BaseUrl, HttpProtocol::PathOf(id));
}

std::optional<std::string> HttpUrl::GetUrl(int id) {
    const auto& table = id >= 2 && id <= 17 ? fixed_ : added_;
    const auto found = table.find(id);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

void HttpUrl::AddUrl(int id, const std::string& url, bool prependBase) {
    if (added_.count(id)) {
        CLog::Error("重复定义的协议Url" + std::to_string(id));
        return;
    }
    added_[id] = prependBase ? Join(BaseUrl, url) : url;
}

} // namespace Framework
