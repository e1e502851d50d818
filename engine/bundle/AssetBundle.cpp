/*
 * Opens a zip archive as a named bundle, reads its entries into memory, and makes assets from
 * those bytes when they are first asked for. Open sorts the entries: bundle.json gives the name
 * and dependencies, scenes go to their own table, and the rest wait for LoadAsset, which has
 * MakeAsset build each one and caches the result. A process-wide table of weak pointers allows one
 * live bundle per name and serves the searches across bundles. Unload empties a bundle and takes
 * it out of that table.
 */
#include "engine/bundle/AssetBundle.h"

#include "engine/bundle/AssetBundleManifest.h"
#include "engine/core/Log.h"
#include "engine/io/KelvoJson.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

#include <SDL_image.h>
#include <algorithm>
#include <fstream>
#include <set>
#include <zip.h>

namespace Kelvo {

namespace {

constexpr const char* kMetaEntry = "bundle.json";

// Open bundles by name; weak so a bundle nobody holds goes away by itself.
// Never destroyed: bundles held by other statics unregister here while the
// process ends, whatever order the static destructors run in.
std::map<std::string, std::weak_ptr<AssetBundle>>& Loaded() {
    static auto* loaded = new std::map<std::string, std::weak_ptr<AssetBundle>>;
    return *loaded;
}

std::string Extension(const std::string& entry) {
    // The dot is part of the result: "ui/hero.png" gives ".png". An entry without a dot gives an
    // empty text and so counts as a text asset.
    const auto dot = entry.rfind('.');
    return dot == std::string::npos ? std::string() : entry.substr(dot);
}

std::string Stem(const std::string& entry) {
    // The folder is cut first, so a dot in a folder name does no harm: "v1.2/hero.png" gives
    // "hero". Entries in different folders or of different kinds can share a stem.
    const auto slash = entry.rfind('/');
    const std::string file = slash == std::string::npos ? entry : entry.substr(slash + 1);
    const auto dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

std::shared_ptr<Texture> DecodeImage(const std::string& bytes, const std::string& name) {
    // The final 1 makes SDL_image close the stream, also when decoding fails.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!loaded) {
        Log::Error("AssetBundle: image " + name + " cannot be read: " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    const int width = rgba->w, height = rgba->h;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int row = 0; row < height; ++row) {
        const auto* source = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch;
        // Rows are turned over, so the texture's first row is the picture's bottom one: in a
        // picture 3 high, source row 0 lands in row 2. The source steps by pitch, which may
        // include padding, while the target is tightly packed.
        std::copy(source, source + width * 4, pixels.begin() + static_cast<std::size_t>(height - 1 - row) * width * 4);
    }
    SDL_FreeSurface(rgba);
    return std::make_shared<Texture>(name, width, height, std::move(pixels));
}

// Every entry that is none of the other kinds is a text asset.
bool IsTextEntry(const std::string& entry) {
    // MakeAsset tests for text first, so a new kind of asset must be added here as well or it
    // would come out as a TextAsset.
    static const std::set<std::string> others = {".prefab", ".png",         ".ogg",  ".wav",
                                                 ".manifest", ".spriteatlas", ".asset"};
    return !others.count(Extension(entry));
}

} // namespace

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
    const auto found = sprites_.find(spriteName);
    return found == sprites_.end() ? nullptr : found->second;
}

std::shared_ptr<Texture> SpriteAtlas::CutTexture(const std::string& spriteName) const {
    const auto sprite = GetSprite(spriteName);
    if (!sprite || !sprite->texture()) return nullptr;
    const Texture& source = *sprite->texture();
    const Rect rect = sprite->rect(); // clamped to the texture when made
    const int x = static_cast<int>(rect.x), y = static_cast<int>(rect.y);
    const int width = static_cast<int>(rect.width), height = static_cast<int>(rect.height);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int row = 0; row < height; ++row) {
        // The rect and the pixels use the same row order, so nothing is flipped here. With x 2 and
        // y 1 in a texture 8 wide, the first row starts at pixel 1 * 8 + 2 = 10, byte 40.
        const auto begin = source.pixels().begin() + (static_cast<std::ptrdiff_t>(y + row) * source.width() + x) * 4;
        std::copy(begin, begin + width * 4, pixels.begin() + static_cast<std::ptrdiff_t>(row) * width * 4);
    }
    return std::make_shared<Texture>(spriteName, width, height, std::move(pixels));
}

AssetBundle::~AssetBundle() {
    // Takes the bundle's name out of the table. Passing false leaves assets that others still hold
    // usable.
    if (!unloaded_) Unload(false);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path, std::uint64_t offset) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("AssetBundle: cannot open " + path.generic_string());
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An offset equal to the file size passes this test, but the empty rest has no bundle.json, so
    // Open still refuses it.
    if (offset > bytes.size()) {
        Log::Error("AssetBundle: " + path.generic_string() + " is shorter than its offset " + std::to_string(offset));
        return nullptr;
    }
    return Open(bytes.data() + offset, bytes.size() - offset, path.generic_string());
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(const std::vector<std::uint8_t>& bytes) {
    return Open(bytes.data(), bytes.size(), "memory");
}

namespace {

// Deflate packs at most about 1032 bytes into one; no asset comes near the
// hard limit. An entry claiming more is damaged or hostile, and is refused
// before its buffer is made.
constexpr std::uint64_t kMaxDeflateRatio = 1032;
constexpr std::uint64_t kMaxEntryBytes = std::uint64_t{256} << 20;

bool EntrySizeIsPlausible(const zip_stat_t& stat, std::size_t bundleSize) {
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > kMaxEntryBytes) return false;
    // Without a packed size, the size of the whole bundle stands in as the loosest bound.
    const std::uint64_t packed = (stat.valid & ZIP_STAT_COMP_SIZE) ? stat.comp_size : bundleSize;
    // An entry packed into 100 bytes may claim up to 103200. A packed size of 0 counts as 1, so
    // that the limit does not fall to zero.
    return packed <= bundleSize && stat.size <= std::max<std::uint64_t>(packed, 1) * kMaxDeflateRatio;
}

} // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::uint8_t* data, std::size_t size, const std::string& what) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to take over the buffer. It reads the caller's bytes in place, so
    // they must stay valid until the archive is discarded below.
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        // A failed open leaves the source with the caller, to be freed here; after a successful
        // one the archive owns it.
        if (source) zip_source_free(source);
        Log::Error("AssetBundle: " + what + " is not an asset bundle (" + zip_error_strerror(&error) + ")");
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);

    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    std::optional<Json> meta;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    bool readable = true;
    for (zip_int64_t i = 0; i < count && readable; ++i) {
        zip_stat_t stat;
        zip_file_t* file = nullptr;
        if (zip_stat_index(archive, i, 0, &stat) != 0) {
            readable = false;
            break;
        }
        if (!EntrySizeIsPlausible(stat, size)) {
            Log::Error("AssetBundle: " + what + " entry " + (stat.name ? stat.name : "?") + " claims " +
                       std::to_string(stat.size) + " bytes, more than the bundle can hold");
            readable = false;
            break;
        }
        if (!(file = zip_fopen_index(archive, i, 0))) {
            readable = false;
            break;
        }
        std::string bytes(stat.size, '\0');
        // A short read or an error result of -1 differs from the stated size, which ends the loop
        // and rejects the whole bundle.
        readable = zip_fread(file, bytes.data(), stat.size) == static_cast<zip_int64_t>(stat.size);
        zip_fclose(file);
        const std::string entry = stat.name;
        // Compares the full entry name, so a bundle.json inside a folder is an ordinary text
        // asset.
        if (entry == kMetaEntry) meta = JsonText::Parse(bytes, what + "/" + kMetaEntry);
        else if (Extension(entry) == ".scene") bundle->scenes_[Stem(entry)] = std::move(bytes);
        else bundle->entries_.emplace_back(entry, std::move(bytes));
    }
    // Closes the archive without writing anything back and frees its source. The entries have been
    // copied out by now.
    zip_discard(archive);
    if (!readable || !meta || !meta->is_object() || !meta->contains("name") || !(*meta)["name"].is_string()) {
        Log::Error("AssetBundle: " + what + " is not an asset bundle");
        return nullptr;
    }
    bundle->name_ = (*meta)["name"].get<std::string>();
    // Dependencies are optional and just their names are recorded. Nothing is loaded for them
    // here, and items that are not strings are skipped.
    if (meta->contains("dependencies") && (*meta)["dependencies"].is_array())
        for (const auto& dependency : (*meta)["dependencies"])
            if (dependency.is_string()) bundle->dependencies_.push_back(dependency.get<std::string>());

    auto& loaded = Loaded();
    // The lookup adds an empty slot for a new name. That slot, or one whose bundle has expired, is
    // filled below.
    if (auto open = loaded[bundle->name_].lock(); open && !open->unloaded_) {
        Log::Error("AssetBundle: " + bundle->name_ + " is already loaded");
        bundle->unloaded_ = true; // never registered: its destructor must not touch the table
        return nullptr;
    }
    loaded[bundle->name_] = bundle;
    return bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    // Stems may repeat: "hero.png" and "hero.spriteatlas" both give "hero".
    for (const auto& [entry, bytes] : entries_) names.push_back(Stem(entry));
    return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> names;
    for (const auto& [scene, text] : scenes_) names.push_back(scene);
    return names;
}

bool AssetBundle::Contains(const std::string& assetName) const {
    // Tells just that an entry has this stem or full name. The entry is not decoded, so loading it
    // can still give null.
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& entry) { return Stem(entry.first) == assetName || entry.first == assetName; });
}

std::shared_ptr<BundleAsset> AssetBundle::LoadAsset(const std::string& assetName, const KindFilter& kind) {
    if (unloaded_) return nullptr;
    for (const auto& [entry, bytes] : entries_) {
        // Accepts the stem or the full entry name. Several entries can match a stem, so the search
        // goes on until one passes the filter: asked for an atlas "hero", it makes and caches
        // hero.png if that comes first, then moves on.
        if (Stem(entry) != assetName && entry != assetName) continue;
        auto cached = loaded_.find(entry);
        if (cached == loaded_.end()) {
            // Entered before it is made, so an asset naming its own stem (an
            // atlas and its picture) cannot recurse into itself.
            cached = loaded_.emplace(entry, nullptr).first;
            cached->second = MakeAsset(entry, bytes);
        }
        // A failed asset stays in the cache as null, so it is not tried again, and the search
        // continues with the next match.
        if (cached->second && (!kind || kind(*cached->second))) return cached->second;
    }
    return nullptr;
}

std::vector<std::pair<std::string, std::size_t>> AssetBundle::TextAssetSizes() const {
    std::vector<std::pair<std::string, std::size_t>> sizes;
    for (const auto& [entry, bytes] : entries_)
        if (IsTextEntry(entry)) sizes.emplace_back(Stem(entry), bytes.size());
    return sizes;
}

std::shared_ptr<BundleAsset> AssetBundle::MakeAsset(const std::string& entry, const std::string& bytes) {
    const std::string assetName = Stem(entry);
    if (IsTextEntry(entry)) return std::make_shared<TextAsset>(assetName, bytes);
    const std::string extension = Extension(entry);
    // Bundle and entry name together tell the parsers' messages which asset is meant.
    const std::string where = name_ + "/" + entry;
    if (extension == ".prefab") {
        auto source = Template::Parse(bytes, where);
        return source ? std::make_shared<TemplateAsset>(assetName, std::move(source)) : nullptr;
    }
    if (extension == ".png") {
        auto texture = DecodeImage(bytes, assetName);
        return texture ? std::make_shared<TextureAsset>(assetName, std::move(texture)) : nullptr;
    }
    if (extension == ".ogg" || extension == ".wav") return std::make_shared<SoundAsset>(assetName, bytes);
    if (extension == ".manifest") return AssetBundleManifest::Parse(bytes, assetName);
    if (extension == ".spriteatlas" || extension == ".asset") {
        auto json = JsonText::Parse(bytes, where);
        if (!json || !json->is_object()) return nullptr;
        std::shared_ptr<Texture> texture;
        if (json->contains("texture") && (*json)["texture"].is_string()) {
            // The picture is looked up in this same bundle. The type filter lets an atlas "hero"
            // name the texture "hero": its own cache slot is still null, so the search passes over
            // it and reaches the png.
            if (auto image = LoadAsset<TextureAsset>((*json)["texture"].get<std::string>())) texture = image->texture();
        }
        std::map<std::string, std::shared_ptr<Sprite>> sprites;
        for (const auto& sprite : json->value("sprites", Json::array())) {
            if (!sprite.is_object() || !sprite.contains("name") || !sprite["name"].is_string()) continue;
            const auto rect = sprite.value("rect", std::vector<float>{});
            // A sprite needs a rect of four numbers and is skipped otherwise. A pivot or border of
            // the wrong length falls back to the centre or to no border.
            if (rect.size() != 4) continue;
            const auto pivot = sprite.value("pivot", std::vector<float>{0.5f, 0.5f});
            const glm::vec2 pivotPoint = pivot.size() == 2 ? glm::vec2(pivot[0], pivot[1]) : glm::vec2(0.5f);
            // Optional nine-slice border: left, bottom, right, top in pixels.
            const auto border = sprite.value("border", std::vector<float>{});
            const glm::vec4 edges = border.size() == 4 ? glm::vec4(border[0], border[1], border[2], border[3]) : glm::vec4(0.0f);
            auto made = texture ? Sprite::Create(sprite["name"].get<std::string>(), texture, Rect{rect[0], rect[1], rect[2], rect[3]}, pivotPoint,
                                                 100, edges)
                                : nullptr;
            if (!made) continue;
            const auto opaque = sprite.find("opaque");
            // Counts as opaque just when the field is a real boolean true; a missing field or a 1
            // gives false.
            made->setOpaque(opaque != sprite.end() && opaque->is_boolean() && opaque->get<bool>());
            const auto covered = sprite.value("opaqueRect", std::vector<float>{});
            if (covered.size() == 4) made->setOpaqueRect(Rect{covered[0], covered[1], covered[2], covered[3]});
            // With two sprites of one name, emplace keeps the first.
            sprites.emplace(sprite["name"].get<std::string>(), std::move(made));
        }
        // When the texture is missing the atlas is still returned, but with no sprites in it.
        return std::make_shared<SpriteAtlas>(assetName, std::move(texture), std::move(sprites));
    }
    return nullptr;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloaded_) return;
    // Set before anything is cleared, so a second Unload returns at once and LoadAsset gives null
    // from here on.
    unloaded_ = true;
    if (unloadAllLoadedObjects)
        for (auto& [name, asset] : loaded_)
            if (asset) asset->MarkDestroyed();
    // Lets go of the bundle's own references. An asset that someone else holds lives on, marked as
    // destroyed if that was asked for.
    loaded_.clear();
    entries_.clear();
    scenes_.clear();
    auto& loaded = Loaded();
    if (auto found = loaded.find(name_); found != loaded.end()) {
        auto open = found->second.lock();
        // When the destructor calls this, the weak pointer has already expired, so null is treated
        // as this bundle's slot. Another live bundle under the same name keeps its place.
        if (!open || open.get() == this) loaded.erase(found);
    }
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<std::shared_ptr<AssetBundle>> bundles;
    for (const auto& [name, weak] : Loaded())
        if (auto bundle = weak.lock(); bundle && !bundle->unloaded_) bundles.push_back(bundle);
    return bundles;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    // Works on a list of strong pointers rather than on the table, because each Unload erases from
    // the table, and the list keeps the bundles alive meanwhile.
    for (const auto& bundle : GetAllLoadedAssetBundles()) bundle->Unload(unloadAllObjects);
}

TextSource AssetBundle::SceneSource() {
    return [](const std::string& sceneName) -> std::optional<std::string> {
        // Bundles are searched at each call, so those opened later are found too. They come in
        // name order, so when two hold the same scene, the one whose name sorts first wins. The
        // text is returned as a copy and outlasts an unload.
        for (const auto& bundle : GetAllLoadedAssetBundles())
            if (auto found = bundle->scenes_.find(sceneName); found != bundle->scenes_.end()) return found->second;
        return std::nullopt;
    };
}

} // namespace Kelvo
