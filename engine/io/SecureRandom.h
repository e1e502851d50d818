#pragma once
// Kelvo::SecureRandom — bytes from the operating system's cryptographic
// random source (getrandom), for seeds and ids.
#include <cstddef>
#include <cstdint>

namespace Kelvo {

class SecureRandom {
public:
    // Fills the buffer; false (and an error line) if the OS source failed,
    // in which case the buffer holds non-cryptographic fallback bytes.
    static bool Fill(void* buffer, std::size_t size);
    // Four random bytes as one number.
    static std::uint32_t Next32();
};

} // namespace Kelvo
