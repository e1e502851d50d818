#pragma once
// HttpUrl — the server's base address and the address of each protocol id:
// fixed ones for ids 2 to 17, and a table of added ones.
#include <map>
#include <optional>
#include <string>

namespace Framework {

class HttpUrl {
public:
    static inline std::string BaseUrl;

    // The base followed by the path, with exactly one "/" between them.
    static std::string Join(const std::string& base, const std::string& path);
    static void BuildUrls();
    // Ids 2 to 17 give the fixed address; others the added one, or none.
    static std::optional<std::string> GetUrl(int id);
    static void AddUrl(int id, const std::string& url, bool prependBase);
    static void ClearAddedUrls() { added_.clear(); }

private:
    static inline std::map<int, std::string> fixed_;
    static inline std::map<int, std::string> added_;
};

} // namespace Framework
