/*
 * Reads an XORed bundle file through a binary file stream, undoing the XOR in place after each
 * read. Read, Seek and Length share the one stream position.
 */
#include "resources/encryption/BundleStream.h"

namespace Framework {

BundleStream::BundleStream(const std::string& path) : file_(path, std::ios::binary) {}

int BundleStream::Read(std::uint8_t* buffer, int offset, int count) {
    if (!file_.is_open() || count <= 0) return 0;
    file_.read(reinterpret_cast<char*>(buffer + offset), count);
    const int read = static_cast<int>(file_.gcount());
    // A short read sets the fail bit as well; left set, it would make later seeks and reads fail.
    if (file_.eof()) file_.clear(); // a short read at the end is not an error
    for (int i = 0; i < read; ++i) buffer[offset + i] ^= KEY;
    return read;
}

void BundleStream::Seek(std::int64_t position) { file_.seekg(position); }

std::int64_t BundleStream::Position() { return static_cast<std::int64_t>(file_.tellg()); }

std::int64_t BundleStream::Length() {
    // Measures by seeking to the end, then returns to the saved position so the next Read carries
    // on where it was.
    const auto here = file_.tellg();
    file_.seekg(0, std::ios::end);
    const auto end = file_.tellg();
    file_.seekg(here);
    return static_cast<std::int64_t>(end);
}

} // namespace Framework
