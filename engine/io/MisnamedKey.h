#pragma once
// Kelvo::MisnamedKey — tells a damaged key name from an old record. A saved
// record may lack fields added later and may carry fields dropped since, but
// a key the record does not know standing where a known one is missing is a
// damaged name ("Level" for "level"): read as defaults, the next save would
// overwrite the only copy of the value.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvo {

// The problem as a text naming both keys, or none when the keys are sound.
std::optional<std::string> MisnamedKey(const std::vector<std::string>& keys, const std::vector<std::string_view>& known);

} // namespace Kelvo
