#pragma once
// CompositeFormat — fills "{n}" placeholders with the text form of args[n];
// "{{" and "}}" stand for single braces. An alignment or format part
// ("{0,5}", "{0:D2}") is accepted and ignored. Gives none, with the reason,
// for a placeholder without an argument or an unmatched brace.
#include "framework/core/AnyValue.h"

#include <optional>
#include <string>
#include <string_view>

namespace Framework {

std::optional<std::string> CompositeFormat(std::string_view text, const EventArgs& args, std::string& error);

} // namespace Framework
