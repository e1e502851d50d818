#pragma once
// Kelvo::FontLibrary — finds the Noto fonts on disk when first asked, opens
// faces lazily and answers "which face draws this character": the family asked
// for, then a fallback chain per script, then any other font found.
//
// Font files are found by name under the search directories; a family
// "Noto Sans Thai" is the file NotoSansThai-Regular.ttf (-Bold, -Italic,
// -BoldItalic for the styles), and "Noto Sans CJK SC" is a face of
// NotoSansCJK-Regular.ttc. A style without its own file is faked.
#include "engine/text/FontFace.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Kelvo {

// Which of the CJK faces draws Han characters: they differ by region.
enum class CjkVariant { SimplifiedChinese, TraditionalChinese, Japanese, Korean };

// From a language tag: "zh-TW"/"zh-Hant"/"zh-HK" traditional, "ja", "ko", else simplified.
CjkVariant CjkVariantForLanguage(std::string_view language);

// A face and the styles it has to fake.
struct FontSelection {
    FontFace* face = nullptr;
    bool fakeBold = false;
    bool fakeItalic = false;

    explicit operator bool() const { return face != nullptr; }
    bool operator==(const FontSelection&) const = default;
};

class FontLibrary {
public:
    // The Debian Noto folders.
    FontLibrary();
    explicit FontLibrary(std::vector<std::filesystem::path> directories);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The engine's shared font cache (the Noto folders).
    static FontLibrary& Default();
    static std::vector<std::filesystem::path> DefaultDirectories();

    // A family in one style, or nothing when no file of the family exists.
    FontSelection Family(std::string_view family, bool bold, bool italic);

    // The face that draws `codepoint` in text of `script` (an ISO 15924 tag as
    // HarfBuzz gives it). `family` is tried first for the scripts it is meant
    // for (empty: "Noto Sans"). When no font has the character, the first face
    // of the chain (which draws a missing-glyph box); nothing only when no font
    // was found at all.
    FontSelection FaceFor(char32_t codepoint, uint32_t script, std::string_view family, CjkVariant cjk, bool bold,
                          bool italic);

    // The fallback chain of families for a script, in order.
    std::vector<std::string> Chain(uint32_t script, std::string_view family, CjkVariant cjk) const;

    bool HasFonts();
    // The faces opened so far, in no particular order.
    std::vector<const FontFace*> OpenFaces() const;

private:
    struct ChainKey {
        uint32_t script;
        std::string family;
        int cjk;
        int style;
        auto operator<=>(const ChainKey&) const = default;
    };

    void Scan();
    std::optional<std::filesystem::path> FindFile(const std::string& fileName);
    FontFace* OpenFace(const std::filesystem::path& path, int index);
    FontFace* OpenFamilyFace(const std::string& family, bool bold, bool italic);
    const std::vector<FontSelection>& ChainFaces(uint32_t script, std::string_view family, CjkVariant cjk, bool bold,
                                                 bool italic);
    FontFace* LastResort(char32_t codepoint);

    std::vector<std::filesystem::path> directories_;
    bool scanned_ = false;
    std::map<std::string, std::filesystem::path> files_; // file name -> path
    FT_Library ft_ = nullptr;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces_;
    std::map<std::pair<std::string, int>, bool> unreadable_;
    std::map<std::pair<std::string, int>, FontSelection> families_; // (family, style bits)
    std::map<ChainKey, std::vector<FontSelection>> chains_;
    const ChainKey* lastChainKey_ = nullptr; // runs of text ask for one chain many times over
    const std::vector<FontSelection>* lastChain_ = nullptr;
    std::unordered_map<char32_t, FontFace*> lastResort_;
    size_t lastResortScanned_ = 0;                            // files_ entries opened for the last resort
    std::vector<std::filesystem::path> lastResortFiles_;
    int nextId_ = 1;
    bool warnedEmpty_ = false;
};

} // namespace Kelvo
