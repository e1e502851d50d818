/*
 * Computes MD5 digests of texts, byte arrays and files as lower-case hex. Each call feeds its own
 * Md5 object and reads the result once at the end.
 */
#include "data/files/MD5Utils.h"

#include "framework/log/CLog.h"

#include <openssl/evp.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace Framework {

namespace {

// OpenSSL's digest, fed in pieces so a large file never sits in memory whole.
class Md5 {
public:
    Md5() : context_(EVP_MD_CTX_new(), &EVP_MD_CTX_free) { EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr); }
    void Update(const void* data, std::size_t size) { EVP_DigestUpdate(context_.get(), data, size); }
    std::string HexDigest() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        // Finalising closes the digest, so no Update or second HexDigest may follow on this
        // object.
        EVP_DigestFinal_ex(context_.get(), digest, &size);
        std::string hex;
        char pair[3];
        for (unsigned int i = 0; i < size; ++i) {
            // Two digits per byte keep leading zeros (10 gives "0a"), so the 16 bytes always make
            // 32 characters.
            std::snprintf(pair, sizeof pair, "%02x", digest[i]);
            hex += pair;
        }
        return hex;
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context_;
};

} // namespace

std::string MD5Utils::MD5(std::string_view text) {
    Md5 md5;
    md5.Update(text.data(), text.size());
    return md5.HexDigest();
}

std::string MD5Utils::MD5(const Bytes& bytes) {
    Md5 md5;
    md5.Update(bytes.data(), bytes.size());
    return md5.HexDigest();
}

std::string MD5Utils::MD5File(const std::string& path, std::int64_t& length) {
    length = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        CLog::Error("MD5计算发生异常[" + path + "] [cannot open file]");
        return {};
    }
    Md5 md5;
    char buffer[64 * 1024];
    // The last, short read fails yet still delivers bytes, hence the gcount test: 150,000 bytes
    // arrive as 65,536, 65,536 and 18,928.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        md5.Update(buffer, static_cast<std::size_t>(in.gcount()));
        length += in.gcount();
    }
    return md5.HexDigest();
}

} // namespace Framework
