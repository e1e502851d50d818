#include "data/text/LogRedaction.h"

#include "data/text/StringTools.h"

#include <regex>

namespace Framework::LogRedaction {

namespace {

constexpr const char* kSecretNames =
    "token|accesstoken|access_token|refreshtoken|phone|phonenumber|mobile|deviceid|device_id|devid|zelid|idfa|oaid|"
    "androidid|password|passwd|pwd|authorization";

} // namespace

std::string Redact(std::string_view text) {
    static const std::regex quoted(std::string("(\"(?:") + kSecretNames + ")\"\\s*:\\s*)(\"(?:[^\"\\\\]|\\\\.)*\"|-?[0-9.]+)",
                                   std::regex::icase);
    static const std::regex pair(std::string("(\\b(?:") + kSecretNames + ")=)[^&\\s]*", std::regex::icase);
    std::string out = std::regex_replace(std::string(text), quoted, "$1\"***\"");
    return std::regex_replace(out, pair, "$1***");
}

std::string HeaderValue(std::string_view name, std::string_view value) {
    static const std::regex secret(std::string("^(?:") + kSecretNames + ")$", std::regex::icase);
    return std::regex_match(std::string(name), secret) ? std::string("***") : std::string(value);
}

} // namespace Framework::LogRedaction
