#pragma once
// BundleStream — reads a bundle file shipped in the XOR form: every byte of
// the file is XORed with KEY, whatever its position, so reads may start
// anywhere. Everything but Read is the plain file stream's.
#include <cstdint>
#include <fstream>
#include <string>

namespace Framework {

class BundleStream {
public:
    // A setting: the writer (FileStreamEncryption) and this reader must agree.
    static inline std::uint8_t KEY = 0xA7;

    explicit BundleStream(const std::string& path);
    bool isOpen() const { return file_.is_open(); }

    // Reads up to count bytes into buffer + offset, deciphered; returns how
    // many were read. Bytes of the buffer past those are left as they were.
    int Read(std::uint8_t* buffer, int offset, int count);
    void Seek(std::int64_t position);
    std::int64_t Position();
    std::int64_t Length();

private:
    std::ifstream file_;
};

} // namespace Framework
