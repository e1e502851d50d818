/*
 * Resolves a character to a face through layers of caches. FaceFor walks the faces of ChainFaces,
 * which come from the names in Chain, each resolved by Family and opened by OpenFace; if none has
 * the character, LastResort searches the other fonts. The first file lookup runs Scan, once, so
 * fonts installed later are not seen. Misses are remembered like hits. faces_ owns the faces and
 * drops them only in the destructor, so the pointers handed out last as long as the library. No
 * lock guards the caches, so calls must not overlap.
 */
#include "engine/text/FontLibrary.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <cctype>
#include <system_error>

namespace Kelvo {
namespace {

constexpr const char* kDefaultFamily = "Noto Sans";

// std::tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
// hence the cast.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

const char* CjkFamily(CjkVariant cjk) {
    switch (cjk) {
    case CjkVariant::TraditionalChinese: return "Noto Sans CJK TC";
    case CjkVariant::Japanese: return "Noto Sans CJK JP";
    case CjkVariant::Korean: return "Noto Sans CJK KR";
    case CjkVariant::SimplifiedChinese: break;
    }
    return "Noto Sans CJK SC";
}

bool IsCjkScript(uint32_t script) {
    return script == HB_SCRIPT_HAN || script == HB_SCRIPT_HIRAGANA || script == HB_SCRIPT_KATAKANA ||
           script == HB_SCRIPT_HANGUL || script == HB_SCRIPT_BOPOMOFO;
}

// Regular is 0, bold 1, italic 2 and both 3; Family relies on 0 meaning regular.
int StyleBits(bool bold, bool italic) { return (bold ? 1 : 0) | (italic ? 2 : 0); }

} // namespace

CjkVariant CjkVariantForLanguage(std::string_view language) {
    // Lowered first, so "zh-Hant" and "zh-hant" match alike; a bare "zh" or an empty tag falls
    // through to simplified.
    const std::string lang = Lower(language);
    if (lang.starts_with("ja")) return CjkVariant::Japanese;
    if (lang.starts_with("ko")) return CjkVariant::Korean;
    if (lang.starts_with("zh") && (lang.find("tw") != std::string::npos || lang.find("hant") != std::string::npos ||
                                   lang.find("hk") != std::string::npos || lang.find("mo") != std::string::npos))
        return CjkVariant::TraditionalChinese;
    return CjkVariant::SimplifiedChinese;
}

FontLibrary::FontLibrary() : FontLibrary(DefaultDirectories()) {}

FontLibrary::FontLibrary(std::vector<std::filesystem::path> directories) : directories_(std::move(directories)) {
    if (FT_Init_FreeType(&ft_) != 0) {
        // With a null ft_ OpenFace returns null for every font, so lookups give empty selections
        // instead of failing.
        ft_ = nullptr;
        Log::Error("Text: FreeType could not start; no text will be drawn");
    }
}

FontLibrary::~FontLibrary() {
    // Members are destroyed after this body, so without the clear each ~FontFace would call
    // FT_Done_Face on a face FT_Done_FreeType had already freed.
    faces_.clear(); // faces before the library that made them
    if (ft_) FT_Done_FreeType(ft_);
}

FontLibrary& FontLibrary::Default() {
    static FontLibrary library;
    return library;
}

std::vector<std::filesystem::path> FontLibrary::DefaultDirectories() {
    return {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto"};
}

void FontLibrary::Scan() {
    if (scanned_) return;
    scanned_ = true;
    for (const auto& dir : directories_) {
        std::error_code ec;
        // Errors go to ec instead of being thrown: a missing folder skips the loop, and a failed
        // step ends the walk of that folder only.
        for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            const std::string ext = Lower(it->path().extension().string());
            if (ext != ".ttf" && ext != ".otf" && ext != ".ttc") continue;
            // emplace keeps the first path for a file name, so on duplicates the earlier folder
            // wins.
            files_.emplace(it->path().filename().string(), it->path());
        }
    }
    // Regular faces first, then the rest, for the last-resort search.
    for (const auto& [name, path] : files_) {
        // Only "-Regular." files are collected, in name order because files_ is sorted, so the
        // last-resort search runs the same way each time.
        if (name.find("-Regular.") != std::string::npos) lastResortFiles_.push_back(path);
    }
    if (files_.empty()) Log::Error("Text: no font files found in the font folders");
}

bool FontLibrary::HasFonts() {
    Scan();
    return ft_ && !files_.empty();
}

std::optional<std::filesystem::path> FontLibrary::FindFile(const std::string& fileName) {
    Scan();
    const auto it = files_.find(fileName);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

FontFace* FontLibrary::OpenFace(const std::filesystem::path& path, int index) {
    if (!ft_) return nullptr;
    const auto key = std::make_pair(path.string(), index);
    if (const auto it = faces_.find(key); it != faces_.end()) return it->second.get();
    // A failed open is remembered by path and index, so the file is not read again and the warning
    // comes once.
    if (unreadable_.contains(key)) return nullptr;
    auto face = FontFace::Open(ft_, path, index, nextId_);
    if (!face) {
        unreadable_[key] = true;
        Log::Warning("Text: cannot read font " + path.string());
        return nullptr;
    }
    ++nextId_;
    FontFace* raw = face.get();
    faces_.emplace(key, std::move(face));
    return raw;
}

FontFace* FontLibrary::OpenFamilyFace(const std::string& family, bool bold, bool italic) {
    std::string stem;
    for (char c : family) {
        if (c != ' ') stem.push_back(c);
    }
    if (const size_t cjk = stem.find("CJK"); cjk != std::string::npos) {
        // One collection holds every region; pick the face by its family name.
        if (italic) return nullptr;
        // "Noto Sans CJK JP" has the stem "NotoSansCJKJP"; cutting after "CJK" gives
        // NotoSansCJK-Regular.ttc, whichever the region.
        const auto path = FindFile(stem.substr(0, cjk + 3) + (bold ? "-Bold.ttc" : "-Regular.ttc"));
        if (!path || !ft_) return nullptr;
        const int count = FontFace::CountFaces(ft_, *path);
        // Faces passed over on the way to the right name stay open in faces_, where LastResort can
        // use them.
        for (int i = 0; i < count; ++i) {
            FontFace* face = OpenFace(*path, i);
            if (face && face->FamilyName() == family) return face;
        }
        return nullptr;
    }
    const char* style = bold && italic ? "-BoldItalic" : bold ? "-Bold" : italic ? "-Italic" : "-Regular";
    for (const char* ext : {".ttf", ".otf"}) {
        // The first extension found decides: a .ttf that cannot be opened returns null without
        // trying the .otf.
        if (const auto path = FindFile(stem + style + ext)) return OpenFace(*path, 0);
    }
    return nullptr;
}

FontSelection FontLibrary::Family(std::string_view familyName, bool bold, bool italic) {
    const std::string family(familyName.empty() ? kDefaultFamily : familyName);
    const auto key = std::make_pair(family, StyleBits(bold, italic));
    if (const auto it = families_.find(key); it != families_.end()) return it->second;

    FontSelection selection;
    // The real style first, then the nearest file with the rest faked.
    struct Try {
        bool bold, italic;
    };
    // Bold italic tries both, then bold, then italic, then regular. If a family has just Regular
    // and Italic files, the third try hits and only the bold is faked.
    std::vector<Try> tries = {{bold, italic}};
    if (bold && italic) tries.insert(tries.end(), {{true, false}, {false, true}});
    if (bold || italic) tries.push_back({false, false});
    for (const auto& t : tries) {
        if (FontFace* face = OpenFamilyFace(family, t.bold, t.italic)) {
            selection = {face, bold && !t.bold, italic && !t.italic};
            break;
        }
    }
    // Only the regular style warns, and the empty selection is cached below, so a family is
    // reported once.
    if (!selection && family != kDefaultFamily && key.second == 0)
        Log::Warning("Text: no font family \"" + family + "\"; its text uses the fallback fonts");
    families_.emplace(key, selection);
    return selection;
}

std::vector<std::string> FontLibrary::Chain(uint32_t script, std::string_view family, CjkVariant cjk) const {
    std::vector<std::string> chain;
    // A repeated name keeps its first place. Thai text in "Noto Serif" gives Noto Sans Thai, Noto
    // Serif, Noto Sans, the CJK family and then the rest, without a second Thai entry.
    auto add = [&](std::string name) {
        if (!name.empty() && std::find(chain.begin(), chain.end(), name) == chain.end()) chain.push_back(std::move(name));
    };
    switch (script) {
    case HB_SCRIPT_ARABIC: add("Noto Sans Arabic"); add("Noto Naskh Arabic"); break;
    case HB_SCRIPT_THAI: add("Noto Sans Thai"); break;
    case HB_SCRIPT_DEVANAGARI: add("Noto Sans Devanagari"); break;
    case HB_SCRIPT_HEBREW: add("Noto Sans Hebrew"); break;
    default:
        if (IsCjkScript(script)) add(CjkFamily(cjk));
        break;
    }
    add(std::string(family.empty() ? kDefaultFamily : family));
    add(kDefaultFamily);
    add(CjkFamily(cjk));
    for (const char* other : {"Noto Sans Symbols", "Noto Sans Symbols2", "Noto Sans Math", "Noto Sans Arabic",
                              "Noto Sans Thai", "Noto Sans Devanagari", "Noto Sans Hebrew"})
        add(other);
    return chain;
}

const std::vector<FontSelection>& FontLibrary::ChainFaces(uint32_t script, std::string_view family, CjkVariant cjk,
                                                          bool bold, bool italic) {
    const int style = StyleBits(bold, italic);
    // Comparing against the last key avoids building a std::string per character. Both pointers
    // aim into chains_, a std::map whose entries are never erased, so later insertions leave them
    // valid.
    if (lastChainKey_ && lastChainKey_->script == script && lastChainKey_->family == family &&
        lastChainKey_->cjk == static_cast<int>(cjk) && lastChainKey_->style == style)
        return *lastChain_;
    ChainKey key{script, std::string(family), static_cast<int>(cjk), style};
    auto it = chains_.find(key);
    if (it == chains_.end()) {
        std::vector<FontSelection> faces;
        for (const auto& name : Chain(script, family, cjk)) {
            // Families without a face are left out, so FaceFor can use s.face without a null
            // check.
            if (FontSelection s = Family(name, bold, italic)) faces.push_back(s);
        }
        it = chains_.emplace(std::move(key), std::move(faces)).first;
    }
    lastChainKey_ = &it->first;
    lastChain_ = &it->second;
    return it->second;
}

FontFace* FontLibrary::LastResort(char32_t codepoint) {
    if (const auto it = lastResort_.find(codepoint); it != lastResort_.end()) return it->second;
    FontFace* found = nullptr;
    // Files behind lastResortScanned_ that could be read are already in faces_, so this loop
    // covers them and the search below never has to start over. lastResortFiles_ is filled by
    // Scan, which ChainFaces has triggered before this is called.
    for (const auto& [key, face] : faces_) {
        if (face->HasGlyph(codepoint)) {
            found = face.get();
            break;
        }
    }
    // Open further Regular files one at a time until one has the character.
    while (!found && lastResortScanned_ < lastResortFiles_.size()) {
        FontFace* face = OpenFace(lastResortFiles_[lastResortScanned_++], 0);
        if (face && face->HasGlyph(codepoint)) found = face;
    }
    // Null is stored too, so a character no font has is searched for once.
    lastResort_.emplace(codepoint, found);
    return found;
}

FontSelection FontLibrary::FaceFor(char32_t codepoint, uint32_t script, std::string_view family, CjkVariant cjk,
                                   bool bold, bool italic) {
    const auto& chain = ChainFaces(script, family, cjk, bold, italic);
    for (const auto& s : chain) {
        if (s.face->HasGlyph(codepoint)) return s;
    }
    if (FontFace* face = LastResort(codepoint)) {
        // The face was found by character, not by style, so its own flags decide what is left to
        // fake.
        const bool fakeBold = bold && !face->IsBold();
        const bool fakeItalic = italic && !face->IsItalic();
        return {face, fakeBold, fakeItalic};
    }
    if (!chain.empty()) return chain.front();
    if (!warnedEmpty_) {
        warnedEmpty_ = true;
        Log::Error("Text: no usable font; text is not drawn");
    }
    return {};
}

std::vector<const FontFace*> FontLibrary::OpenFaces() const {
    std::vector<const FontFace*> faces;
    for (const auto& [key, face] : faces_)
        if (face) faces.push_back(face.get());
    return faces;
}

} // namespace Kelvo
