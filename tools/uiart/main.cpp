// uiart — draws the UI atlases from the shape lists in content/art/uiart/.
//   uiart --content <repo>/content --out <build>/generated [--preview DIR]
// Writes <out>/assets/UIAtlas/<Atlas>.png and .asset for every
// content/art/uiart/<Atlas>.json (Palette.json holds the shared colours).
// The same sources always give the same files. See tools/uiart/README.md.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/ScreenCapture.h"
#include "tools/uiart/AtlasPacker.h"
#include "tools/uiart/EmojiFont.h"
#include "tools/uiart/Raster.h"
#include "tools/uiart/SpritePainter.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Pixels between a sprite's covered block and the part of it listed as
// hiding what lies under it: bilinear filtering reads one neighbour.
constexpr int kFilterInset = 1;

// Holds a painted sprite until the whole list is done, because packing needs all the sizes at
// once. Pivot and border stay as the JSON the entry gave and go into the .asset in that form.
struct DrawnSprite {
    std::string name;
    UiArt::Raster raster;
    json pivot;
    json border;
};

// Logs the reason itself in both failing cases, so callers need only test for null.
std::optional<json> ReadJson(const fs::path& path) {
    std::ifstream file(path);
    if (!file) {
        std::cerr << "uiart: cannot read " << path << "\n";
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    // The last argument turns exceptions off: bad syntax comes back as a discarded value, which
    // the next test catches.
    json parsed = json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded()) {
        std::cerr << "uiart: " << path << " is not valid JSON\n";
        return std::nullopt;
    }
    return parsed;
}

// Binary mode keeps each "\n" a single byte on Windows too, so the output does not depend on the
// platform.
bool WriteText(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file);
}

// A sprite written {"name": N, "from": "<Atlas>/<sprite>"} is drawn from that
// atlas's entry, so a screen can hold in its own picture (one texture, one
// draw) a sprite another atlas owns. Null, logged, when there is no such entry.
std::optional<json> FromEntry(const fs::path& sources, const json& entry, const std::string& where) {
    const std::string from = entry.value("from", "");
    const auto slash = from.find('/');
    if (slash == std::string::npos) {
        std::cerr << "uiart: " << where << ": \"from\" must read \"<Atlas>/<sprite>\"\n";
        return std::nullopt;
    }
    // The split is at the first slash: "Common/Close" gives atlas "Common" and sprite "Close",
    // while "A/b/c" looks for "b/c" in atlas "A".
    const std::string atlas = from.substr(0, slash), name = from.substr(slash + 1);
    // An atlas name with a dot or backslash is not looked up: "../X" splits into ".." and "X" and
    // ends at the message below.
    if (atlas.find_first_of("./\\") == std::string::npos)
        if (const auto doc = ReadJson(sources / (atlas + ".json")))
            for (const auto& other : doc->value("sprites", json::array()))
                if (other.value("name", "") == name && !other.contains("from")) {
                    // The copy brings the owner's size, shapes, pivot and border; only the name
                    // comes from the borrowing entry, and its other fields are ignored. Entries
                    // that themselves have a "from" were passed over, so borrowing is one step
                    // deep and cannot loop.
                    json drawn = other;
                    drawn["name"] = entry.value("name", "");
                    return drawn;
                }
    std::cerr << "uiart: " << where << ": no sprite " << from << " to draw from\n";
    return std::nullopt;
}

// Works in two passes: first every sprite is checked and painted into its own raster, then all are
// packed and copied into one picture with a matching list of rects. A bad sprite clears ok but the
// loop goes on, so one run reports the faults of the whole atlas.
bool BuildAtlas(const fs::path& source, const UiArt::Palette& palette, const UiArt::EmojiFont& emoji,
                const fs::path& outFolder, const fs::path& preview) {
    const auto doc = ReadJson(source);
    if (!doc) return false;
    const std::string atlas = source.stem().string();
    if (doc->value("atlas", atlas) != atlas) {
        std::cerr << "uiart: " << source << ": \"atlas\" must equal the file name " << atlas << "\n";
        return false;
    }
    UiArt::SpritePainter painter(palette, emoji);
    std::vector<DrawnSprite> sprites;
    bool ok = true;
    for (const auto& written : doc->value("sprites", json::array())) {
        const auto from = written.contains("from") ? FromEntry(source.parent_path(), written, atlas) : written;
        if (!from) {
            ok = false;
            continue;
        }
        const json& entry = *from;
        const std::string name = entry.value("name", "");
        const auto& size = entry.value("size", json());
        // The order of these tests matters: the array and its length are checked before indexing,
        // and the integer type before get<int>(). A size such as [64.0, 32] is refused because
        // 64.0 is not an integer.
        if (name.empty() || !size.is_array() || size.size() != 2 || !size[0].is_number_integer() || !size[1].is_number_integer() ||
            size[0].get<int>() <= 0 || size[1].get<int>() <= 0) {
            std::cerr << "uiart: " << atlas << ": every sprite needs a \"name\" and a \"size\" [w, h]\n";
            ok = false;
            continue;
        }
        // Compares final names, so a borrowed sprite clashes when its new name is already taken
        // here.
        if (std::any_of(sprites.begin(), sprites.end(), [&](const DrawnSprite& s) { return s.name == name; })) {
            std::cerr << "uiart: " << atlas << ": sprite " << name << " appears twice\n";
            ok = false;
            continue;
        }
        DrawnSprite sprite{name, UiArt::Raster(size[0].get<int>(), size[1].get<int>()),
                           entry.value("pivot", json::array({0.5, 0.5})), entry.value("border", json())};
        // Paint stands left of && so that it still runs, and logs its messages, after an earlier
        // sprite has failed.
        ok = painter.Paint(entry.value("shapes", json::array()), sprite.raster, atlas + "/" + name) && ok;
        sprites.push_back(std::move(sprite));
    }
    // Nothing has been written yet, so a malformed sprite leaves the atlas's earlier output files
    // untouched.
    if (!ok) return false;

    // Sizes are listed in sprite order, since places[i] is later read as the position of
    // sprites[i].
    std::vector<UiArt::AtlasPacker::Size> sizes;
    for (const auto& s : sprites) sizes.push_back({s.raster.width(), s.raster.height()});
    const int padding = doc->value("padding", 2);
    const auto layout = UiArt::AtlasPacker::Pack(sizes, padding);
    if (!layout) {
        std::cerr << "uiart: " << atlas << ": sprites do not fit a 4096-pixel picture\n";
        return false;
    }
    UiArt::Raster picture(layout->width, layout->height);
    json list = json::array();
    int opaqueCount = 0;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const auto& place = layout->places[i];
        const UiArt::Raster& raster = sprites[i].raster;
        picture.Place(raster, place.x, place.y);
        // An opaque sprite may be drawn unblended: its padding repeats its
        // edge, or filtering there would mix in clear pixels.
        const bool opaque = raster.Opaque();
        // Integer halving: a padding of 2 or 3 repeats the edge one pixel outwards, and 0 or 1
        // repeats nothing.
        if (opaque) picture.Extrude(place.x, place.y, raster.width(), raster.height(), padding / 2);
        // Atlas rects are in texture pixels, counted from the bottom row.
        const int bottom = layout->height - place.y - raster.height();
        // In a picture 256 high, a sprite 40 high placed 10 rows from the top gets bottom 256 - 10
        // - 40 = 206.
        json item = {{"name", sprites[i].name},
                     {"rect", {place.x, bottom, raster.width(), raster.height()}},
                     {"pivot", sprites[i].pivot}};
        // An entry without a border holds null here, and the key is then left out of the .asset.
        if (sprites[i].border.is_array()) item["border"] = sprites[i].border;
        // An item gets "opaque" or "opaqueRect", not both. The block is flipped within the sprite:
        // in a raster 40 high, a block at y 5 with height 20 starts 40 - 5 - 20 = 15 rows from the
        // bottom.
        if (opaque) {
            item["opaque"] = true;
            ++opaqueCount;
        } else if (const auto block = raster.OpaqueBlock(kFilterInset)) {
            // What it hides when drawn over others, in its rect's pixels from the bottom row.
            item["opaqueRect"] = {block->x, raster.height() - block->y - block->h, block->w, block->h};
        }
        list.push_back(std::move(item));
    }
    const json asset = {{"texture", atlas + ".png"}, {"sprites", list}};
    const auto rows = picture.ToTextureRows();
    // The picture goes first, so a failed PNG leaves no new .asset describing it.
    if (!Kelvo::ScreenCapture::WritePNG(outFolder / (atlas + ".png"), layout->width, layout->height, rows)) return false;
    if (!WriteText(outFolder / (atlas + ".asset"), asset.dump(1) + "\n")) {
        std::cerr << "uiart: cannot write " << outFolder / (atlas + ".asset") << "\n";
        return false;
    }
    // The preview comes from the same rows as the real picture. If it fails the atlas counts as
    // failed, though both output files are already written.
    if (!preview.empty() && !Kelvo::ScreenCapture::WritePNG(preview / (atlas + ".png"), layout->width, layout->height, rows))
        return false;
    std::cout << "uiart: " << atlas << " " << sprites.size() << " sprites (" << opaqueCount << " opaque), " << layout->width << "x" << layout->height << "\n";
    return true;
}

} // namespace

// Returns 2 for a wrong command line, 1 when the palette or an atlas fails, and 0 otherwise.
int main(int argc, char** argv) {
    fs::path content, out, preview;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last without its value matches none of the branches and so ends in the
        // usage text.
        const bool hasValue = i + 1 < argc;
        if (arg == "--content" && hasValue) content = argv[++i];
        else if (arg == "--out" && hasValue) out = argv[++i];
        else if (arg == "--preview" && hasValue) preview = argv[++i];
        else {
            std::cerr << "usage: uiart --content DIR --out DIR [--preview DIR]\n";
            return 2;
        }
    }
    if (content.empty() || out.empty()) {
        std::cerr << "usage: uiart --content DIR --out DIR [--preview DIR]\n";
        return 2;
    }
    const fs::path sources = content / "art" / "uiart";
    const auto paletteDoc = ReadJson(sources / "Palette.json");
    UiArt::Palette palette;
    // The palette is needed by every painter, so the run stops here before touching the output
    // folder.
    if (!paletteDoc || !palette.Load(*paletteDoc)) return 1;

    std::vector<fs::path> atlases;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(sources, error))
        if (entry.path().extension() == ".json" && entry.path().stem() != "Palette") atlases.push_back(entry.path());
    // Directory order is unspecified; sorting gives uiart.files and the log the same order on
    // every run.
    std::sort(atlases.begin(), atlases.end());

    const fs::path outFolder = out / "assets" / "UIAtlas";
    fs::create_directories(outFolder, error);
    if (!preview.empty()) fs::create_directories(preview, error);
    // Atlases no longer authored must not linger; only files this tool wrote
    // (listed in uiart.files) are removed, as other tools share the folder.
    const fs::path written = out / "uiart.files";
    // On a first run there is no list, so nothing is removed.
    if (std::ifstream list(written); list)
        for (std::string name; std::getline(list, name);) {
            // Stems are compared, so one Shop.json keeps both Shop.png and Shop.asset.
            const bool authored = std::any_of(atlases.begin(), atlases.end(),
                                              [&](const fs::path& p) { return fs::path(name).stem() == p.stem(); });
            // An empty line would name the folder itself and a slash could lead out of it, so
            // neither is removed.
            if (!authored && !name.empty() && name.find('/') == std::string::npos) fs::remove(outFolder / name, error);
        }
    std::string names;
    for (const auto& atlas : atlases) names += atlas.stem().string() + ".png\n" + atlas.stem().string() + ".asset\n";
    // Replaces the list only after the old one has been read. It is written before the build, so
    // the files of an atlas that then fails are still listed for a later cleanup.
    WriteText(written, names);

    UiArt::EmojiFont emoji;
    bool ok = true;
    // BuildAtlas stands left of && so that one failed atlas does not keep the others from being
    // built.
    for (const auto& atlas : atlases) ok = BuildAtlas(atlas, palette, emoji, outFolder, preview) && ok;
    return ok ? 0 : 1;
}
