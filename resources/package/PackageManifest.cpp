/*
 * Turns manifest JSON into a PackageManifest and back, and refuses text that later code could not
 * rely on. Parse checks each file entry before adding it and the version last, so a caller gets a
 * complete manifest or nothing. ToJson writes the same five fields per file that Parse reads, so a
 * manifest saved in the cache can be parsed again.
 */
#include "resources/package/PackageManifest.h"

#include "framework/log/CLog.h"
#include "resources/patch/BundleNames.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace Framework::Package {

namespace {
// Capitals are refused: the MD5 doubles as the file name and is compared as text, so one spelling
// is kept.
bool IsMD5(const std::string& text) {
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f'); });
}
} // namespace

bool PackageFile::HasAnyTag(const std::vector<std::string>& tags) const {
    // An empty tag list matches nothing, so a download by tags with no tags given fetches no file.
    return std::any_of(tags.begin(), tags.end(), [&](const std::string& tag) {
        return std::find(Tags.begin(), Tags.end(), tag) != Tags.end();
    });
}

bool PackageManifest::IsVersion(const std::string& text) {
    // Eighteen digits at most, because 999999999999999999 still fits the 64-bit number std::stoll
    // returns; 19 digits might not.
    return !text.empty() && text.size() <= 18 &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::optional<PackageManifest> PackageManifest::Parse(const std::string& text, const std::string& what) {
    const auto refuse = [&](const std::string& why) -> std::optional<PackageManifest> {
        CLog::Error("资源清单无效 " + what + ": " + why);
        return std::nullopt;
    };
    // With exceptions off, bad JSON comes back as a discarded value; the field reads below do
    // throw, hence the try block.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return refuse("not a JSON object");
    PackageManifest manifest;
    try {
        manifest.PackageName = json.at("package").get<std::string>();
        manifest.Version = json.at("version").get<std::string>();
        for (const auto& file : json.at("files")) {
            PackageFile entry;
            entry.Bundle = file.at("bundle").get<std::string>();
            entry.Size = file.at("size").get<std::int64_t>();
            entry.MD5 = file.at("md5").get<std::string>();
            if (file.contains("tags")) entry.Tags = file["tags"].get<std::vector<std::string>>();
            entry.Form = file.value("form", std::string("plain"));
            if (entry.Form != "plain" && entry.Form != "offset" && entry.Form != "memory" && entry.Form != "stream")
                return refuse("unknown form of " + entry.Bundle);
            if (!BundleNames::IsSafeRelative(entry.Bundle)) return refuse("unsafe bundle name " + entry.Bundle);
            if (!IsMD5(entry.MD5) || entry.Size < 0) return refuse("bad size or MD5 of " + entry.Bundle);
            manifest.Files.push_back(std::move(entry));
        }
    } catch (const nlohmann::json::exception& error) {
        return refuse(error.what());
    }
    if (!IsVersion(manifest.Version)) return refuse("version is not a number: " + manifest.Version);
    return manifest;
}

std::string PackageManifest::ToJson() const {
    nlohmann::json files = nlohmann::json::array();
    for (const auto& file : Files)
        files.push_back({{"bundle", file.Bundle}, {"size", file.Size}, {"md5", file.MD5}, {"tags", file.Tags}, {"form", file.Form}});
    return nlohmann::json{{"package", PackageName}, {"version", Version}, {"files", files}}.dump(1);
}

// The match is exact, case included. The pointer leads into Files and must not be kept across a
// change to that vector.
const PackageFile* PackageManifest::Find(const std::string& bundle) const {
    const auto found = std::find_if(Files.begin(), Files.end(), [&](const PackageFile& file) { return file.Bundle == bundle; });
    return found == Files.end() ? nullptr : &*found;
}

} // namespace Framework::Package
