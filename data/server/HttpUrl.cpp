/*
 * Joins the base address with protocol paths and finds the result by id. The joined text is
 * stored, so BuildUrls has to run after BaseUrl is set, and again if it changes.
 */
#include "data/server/HttpUrl.h"

#include "framework/log/CLog.h"
#include "data/server/HttpProtocol.h"

namespace Framework {

std::string HttpUrl::Join(const std::string& base, const std::string& path) {
    std::string joined = base;
    while (!joined.empty() && joined.back() == '/') joined.pop_back();
    // An empty path adds no slash, so "host/" alone becomes "host".
    if (!path.empty() && path.front() != '/') joined += '/';
    return joined + path;
}

void HttpUrl::BuildUrls() {
    for (int id = HttpProtocol::FirstSentId; id <= HttpProtocol::LastManagerId; ++id) fixed_[id] = Join(BaseUrl, HttpProtocol::PathOf(id));
}

std::optional<std::string> HttpUrl::GetUrl(int id) {
    const auto& table = id >= HttpProtocol::FirstSentId && id <= HttpProtocol::LastManagerId ? fixed_ : added_;
    const auto found = table.find(id);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

void HttpUrl::AddUrl(int id, const std::string& url, bool prependBase) {
    // The first address of an id wins until ClearAddedUrls.
    if (added_.count(id)) {
        CLog::Error("重复定义的协议Url" + std::to_string(id));
        return;
    }
    added_[id] = prependBase ? Join(BaseUrl, url) : url;
}

} // namespace Framework
