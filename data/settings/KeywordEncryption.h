#pragma once
// KeywordEncryption — the name table that maps the game's name to the name of
// its bundle folder, read from the packaged, enciphered "buildpackege".
#include "engine/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Framework {

class KeywordEncryption {
public:
    // The packaged-files folder + "/" + platform + "/buildpackege".
    static std::string KeywordFilePath();
    // The value stored for the name, or the name itself.
    static std::string GetValue(const std::string& name);
    // The file's bytes as text; nullopt when they do not decipher. The file
    // ciphers sit above the settings, so the caller hands in the asset-file one.
    using Decipher = std::function<std::optional<std::string>(const std::vector<std::uint8_t>&)>;
    // Reads the packaged table into Keywords; a missing file leaves it as it is.
    static Kelvo::Routine LoadKeywords(Decipher decipher);
    // Adds the deciphered table's "key|value" lines; a line of another shape
    // and a repeated key are skipped. A table that did not decipher is logged
    // and adds nothing.
    static void AddKeywords(const std::optional<std::string>& table);
    static void Clear();

    static const std::map<std::string, std::string>& Keywords() { return keywords_; }

private:
    static inline std::map<std::string, std::string> keywords_;
};

} // namespace Framework
