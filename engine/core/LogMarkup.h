#pragma once
// Kelvo::LogMarkup — the rich-text tags log lines carry for the in-game
// console (<color=#RRGGBB> ... </color>, <b> ... </b>) turned into what a
// terminal or a plain file can show. Other text, tag-like or not, is kept.
#include <string>
#include <string_view>

namespace Kelvo::LogMarkup {

// The tags removed.
std::string Strip(std::string_view line);
// The tags as ANSI colour and bold sequences; the line ends with a reset
// when it used any, so an unclosed tag cannot colour the next line.
std::string ToAnsi(std::string_view line);

} // namespace Kelvo::LogMarkup
