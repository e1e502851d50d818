/*
 * Turns a Java call into one line of text: Format walks the arguments in order, and ValueText
 * renders each value by its held type. Values pass through redaction or are replaced by asterisks
 * before they join the line.
 */
#include "sdk/bridge/JavaCallLog.h"

#include "data/text/LogRedaction.h"

#include <sstream>

namespace ZelSDK {

std::string JavaCallLog::ValueText(const Platform::JavaValue& value) {
    // std::visit picks the overload by the held type. Without its own bool overload, a flag would
    // convert to a number and the True/False text would be lost.
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(int number) const { return std::to_string(number); }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        // The stream prints up to six significant digits without padding, so 0.5f gives "0.5"
        // where std::to_string would give "0.500000".
        std::string operator()(float number) const {
            std::ostringstream out;
            out << number;
            return out.str();
        }
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
        std::string operator()(const std::vector<int>&) const { return "System.Int32[]"; }
        std::string operator()(const std::vector<std::string>&) const { return "System.String[]"; }
    };
    return std::visit(Visitor{}, value);
}

std::string JavaCallLog::Format(std::string_view method, const std::vector<JavaCallArg>& args,
                                const std::optional<Platform::JavaValue>& result) {
    std::string line = "调用安卓";
    line += method;
    line += result ? ":: " : ": ";
    for (const JavaCallArg& arg : args) {
        line += arg.name;
        line += '[';
        // The || binds tighter than the ?:, so either condition alone hides the value.
        line += arg.masked || Framework::LogRedaction::IsSecretName(arg.name) ? "***" : Framework::LogRedaction::Redact(ValueText(arg.value));
        line += ']';
    }
    if (result) {
        line += " 返回值为：[";
        // A getter of a secret ("getDeviceId", "getUUID") hands back the secret itself.
        line += Framework::LogRedaction::IsSecretName(method) ? "***" : Framework::LogRedaction::Redact(ValueText(*result));
        line += ']';
    }
    return line;
}

} // namespace ZelSDK
