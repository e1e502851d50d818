/*
 * Fills buffers with random bytes from the kernel, looping until every byte is set, and falls back
 * to a clock-seeded generator when the kernel call fails.
 */
#include "engine/io/SecureRandom.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <sys/random.h>

namespace Kelvo {

bool SecureRandom::Fill(void* buffer, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::size_t filled = 0;
    while (filled < size) {
        ssize_t got = ::getrandom(bytes + filled, size - filled, 0);
        if (got < 0) {
            // A signal interrupted the call before it gave any bytes, so ask again.
            if (errno == EINTR) continue;
            Log::Error(std::string("getrandom failed: ") + std::strerror(errno) + "; using a clock-seeded fallback");
            std::mt19937_64 fallback(static_cast<std::uint64_t>(
                std::chrono::high_resolution_clock::now().time_since_epoch().count()));
            // Bytes already received from the kernel are kept; just the rest come from the
            // fallback.
            for (; filled < size; ++filled) bytes[filled] = static_cast<unsigned char>(fallback());
            return false;
        }
        // getrandom may return fewer bytes than asked for.
        filled += static_cast<std::size_t>(got);
    }
    return true;
}

std::uint32_t SecureRandom::Next32() {
    std::uint32_t value = 0;
    Fill(&value, sizeof value);
    return value;
}

} // namespace Kelvo
