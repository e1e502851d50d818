#pragma once
// MD5Utils — MD5 digests as 32 lower-case hexadecimal digits, for the
// change checks of saves and the bundle headers.
#include "data/files/Bytes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Framework {

class MD5Utils {
public:
    // Digest of the text's UTF-8 bytes.
    static std::string MD5(std::string_view text);
    static std::string MD5(const Bytes& bytes);
    // Digest of a file; empty text (and length 0) when it cannot be read.
    static std::string MD5File(const std::string& path, std::int64_t& length);
};

} // namespace Framework
