/*
 * Collects named entries in memory and turns them into one zip archive. Add and AddDependency only
 * queue data and return the builder for chaining. Build writes the metadata entry first, then the
 * queued entries in order, into a libzip buffer source and reads that buffer back; Write puts the
 * result on disk.
 */
#include "engine/bundle/AssetBundleBuilder.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/KelvoJson.h"

#include <ctime>
#include <zip.h>

namespace Kelvo {

AssetBundleBuilder& AssetBundleBuilder::Add(std::string entryName, std::string bytes) {
    entries_.emplace_back(std::move(entryName), std::move(bytes));
    return *this;
}

AssetBundleBuilder& AssetBundleBuilder::AddDependency(std::string bundleName) {
    dependencies_.push_back(std::move(bundleName));
    return *this;
}

std::optional<std::vector<std::uint8_t>> AssetBundleBuilder::Build() const {
    Json meta;
    meta["name"] = name_;
    meta["dependencies"] = dependencies_;
    const std::string metaText = meta.dump();

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = target ? zip_open_from_source(target, ZIP_TRUNCATE, &error) : nullptr;
    auto fail = [&](const std::string& why) -> std::optional<std::vector<std::uint8_t>> {
        Log::Error("AssetBundleBuilder: " + name_ + ": " + why);
        zip_error_fini(&error);
        return std::nullopt;
    };
    if (!archive) {
        if (target) zip_source_free(target);
        return fail(zip_error_strerror(&error));
    }
    // zip_close gives up the archive's own reference to the target, so this extra one keeps the
    // buffer readable afterwards.
    zip_source_keep(target);
    // One fixed time on every entry: the same content gives the same bytes,
    // so a patch holds only the bundles that really changed.
    constexpr std::time_t kEntryTime = 946684800; // 2000-01-01
    auto add = [&](const std::string& entry, const std::string& bytes) {
        // The final 0 leaves the bytes with the caller: libzip reads them only in zip_close, so
        // metaText and entries_ must live until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = source ? zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index >= 0) return zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryTime, 0) == 0;
        // zip_file_add takes over the source only on success.
        if (source) zip_source_free(source);
        return false;
    };
    bool ok = add("bundle.json", metaText);
    // Without an overwrite flag libzip refuses a name already present, so a duplicate entry, or a
    // queued "bundle.json", fails the whole build.
    for (const auto& [entry, bytes] : entries_) ok = ok && add(entry, bytes);
    if (!ok || zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open, so it still has to be discarded.
        zip_discard(archive);
        zip_source_free(target);
        return fail("an entry cannot be written");
    }
    std::vector<std::uint8_t> bytes;
    zip_stat_t stat;
    if (zip_source_open(target) == 0) {
        if (zip_source_stat(target, &stat) == 0) {
            bytes.resize(stat.size);
            // A short read empties the result, so a truncated archive is never returned.
            if (zip_source_read(target, bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) bytes.clear();
        }
        zip_source_close(target);
    }
    zip_source_free(target);
    zip_error_fini(&error);
    if (bytes.empty()) return fail("the archive cannot be read back");
    return bytes;
}

bool AssetBundleBuilder::Write(const std::filesystem::path& path) const {
    const auto bytes = Build();
    if (!bytes) return false;
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    return WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

} // namespace Kelvo
