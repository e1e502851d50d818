#include "ui/lang/CompositeFormat.h"

namespace Framework {

std::optional<std::string> CompositeFormat(std::string_view text, const EventArgs& args, std::string& error) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            error = "stray '}' at " + std::to_string(i);
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const std::size_t close = text.find('}', i);
        if (close == std::string_view::npos) {
            error = "stray '{' at " + std::to_string(i);
            return std::nullopt;
        }
        const std::string_view inner = text.substr(i + 1, close - i - 1);
        std::size_t digits = 0;
        std::size_t index = 0;
        while (digits < inner.size() && inner[digits] >= '0' && inner[digits] <= '9' && digits < 9)
            index = index * 10 + static_cast<std::size_t>(inner[digits++] - '0');
        const bool tailOk = digits == inner.size() || inner[digits] == ',' || inner[digits] == ':';
        if (digits == 0 || !tailOk || inner.find('{') != std::string_view::npos) {
            error = "bad placeholder {" + std::string(inner) + "}";
            return std::nullopt;
        }
        if (index >= args.size()) {
            error = "placeholder {" + std::to_string(index) + "} has no argument";
            return std::nullopt;
        }
        out += args[index].ToString();
        i = close;
    }
    return out;
}

} // namespace Framework
