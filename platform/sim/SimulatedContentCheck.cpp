/*
 * Searches texts for listed words and either masks them or reports a verdict on them. Masking and
 * the clean test both rest on Find, which gives the earliest match, so they agree on what counts
 * as a word. The two bridge handlers only unpack arguments and wrap the result.
 */
#include "platform/sim/SimulatedContentCheck.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace Platform {
namespace {

std::string Lower(std::string text) {
    // Works byte by byte and keeps the length, so a position found in the lowered copy is valid in
    // the original text. The unsigned char matters because tolower is undefined for negative
    // values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

SimulatedContentCheck::SimulatedContentCheck(ServiceHooks hooks) : hooks_(std::move(hooks)) {}

void SimulatedContentCheck::Configure(const nlohmann::json& settings) {
    if (!settings.is_object()) return;
    try {
        if (settings.contains("sensitiveWords")) words = settings.at("sensitiveWords").get<std::vector<std::string>>();
        serviceCode = settings.value("sensitiveServiceCode", serviceCode);
    } catch (const nlohmann::json::exception& error) {
        Kelvo::Log::Warning(std::string("Platform: the sensitive-word settings are not understood: ") + error.what());
    }
    // An empty word would match everywhere.
    words.erase(std::remove(words.begin(), words.end(), std::string()), words.end());
}

size_t SimulatedContentCheck::Find(const std::string& text, size_t from, size_t& length) const {
    const std::string lower = Lower(text);
    size_t best = std::string::npos;
    for (const std::string& word : words) {
        const size_t at = lower.find(Lower(word), from);
        // npos is the largest size_t, so the first hit replaces it and a miss changes nothing. On
        // a tie the word earlier in the list wins; length is left as it was when nothing matches.
        if (at < best) best = at, length = word.size();
    }
    return best;
}

bool SimulatedContentCheck::IsClean(const std::string& text) const {
    size_t length = 0;
    return Find(text, 0, length) == std::string::npos;
}

std::string SimulatedContentCheck::Masked(const std::string& text) const {
    std::string out = text;
    size_t length = 0;
    // A whole word becomes one star and the search resumes just after it: "xBADWORDy" matches at 1
    // for 7 bytes, becomes "x*y" and goes on from 2. Stepping past the star also ends the loop
    // when "*" itself is a listed word.
    for (size_t at = Find(out, 0, length); at != std::string::npos; at = Find(out, at + 1, length))
        out.replace(at, length, "*");
    return out;
}

void SimulatedContentCheck::RegisterAll() {
    hooks_.serve("checkSensitiveWord", [this](const JavaArgs& args) { return JavaValue{Masked(ArgText(args, 0))}; });
    hooks_.serve("checkThirdSensitiveInfoStatic", [this](const JavaArgs& args) {
        const nlohmann::json response = {
            {"code", serviceCode},
            {"msg", serviceCode == "200" ? "ok" : "service error"},
            {"data", {{"riskDescription", IsClean(ArgText(args, 1)) ? "" : "sensitive words"},
                      {"requestId", std::to_string(++requests_)},
                      {"levelFlag", IsClean(ArgText(args, 1))}}}};
        // The response travels as JSON text inside JSON, so the receiver has to parse twice.
        hooks_.answer("checkThirdSensitiveInfoCallback", nlohmann::json{{"result", response.dump()}}.dump());
        return JavaValue{};
    });
}

} // namespace Platform
