#pragma once
// UTF-8 decoding for the text engine. Broken sequences become U+FFFD, one per
// bad byte, so a bad string still lays out and keeps its byte offsets.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvo {

struct DecodedChar {
    char32_t codepoint;
    uint32_t offset; // byte offset in the source
    uint32_t length; // bytes in the source
};

std::vector<DecodedChar> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codepoint);

} // namespace Kelvo
