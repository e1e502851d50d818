#pragma once
// KeywordEncryption — the name table that maps the game's name to the name of
// its bundle folder, read from the packaged, enciphered "buildpackege".
#include "data/files/Bytes.h"
#include "engine/routine/Routine.h"

#include <map>
#include <string>

namespace Framework {

class KeywordEncryption {
public:
    // The packaged-files folder + "/" + platform + "/buildpackege".
    static std::string KeywordFilePath();
    // The value stored for the name, or the name itself.
    static std::string GetValue(const std::string& name);
    // Reads the packaged table into Keywords; a missing file leaves it as it is.
    static Kelvo::Routine LoadKeywords();
    // Deciphers the file's bytes and adds its "key|value" lines; a line of
    // another shape and a repeated key are skipped. Bytes that do not
    // decipher are logged and add nothing.
    static void AddKeywords(const Bytes& enciphered);
    static void Clear();

    static const std::map<std::string, std::string>& Keywords() { return keywords_; }

private:
    static inline std::map<std::string, std::string> keywords_;
};

} // namespace Framework
