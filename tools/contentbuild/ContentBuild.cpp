/*
 * Builds the packaged-files folder from the content folder. Run reads build.json and the cipher
 * keys, plans the bundles and checks their dependencies before it clears the old bundle folder. It
 * then writes each bundle under the MD5 of its name and reads the file back for its line in the
 * list. The manifest bundle, the package and the list follow, since they describe bundles that
 * must already be on disk; the loose files come last. Helpers report through Fail, and an error
 * ends the run with whatever was written so far left in place.
 */
#include "data/files/CipherKeys.h"
#include "tools/contentbuild/ContentBuild.h"

#include "data/files/FileCipher.h"
#include "data/files/MD5Utils.h"
#include "data/text/StringTools.h"
#include "engine/bundle/AssetBundleBuilder.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/io/Files.h"
#include "engine/io/KelvoJson.h"
#include "resources/encryption/BundleEncryption.h"
#include "resources/package/PackageManifest.h"
#include "resources/patch/BundleNames.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>

namespace fs = std::filesystem;

namespace ContentBuild {

namespace {

// Part of the bundle name itself, not just of a file name, so keys and values under "dependencies"
// in build.json must include it, as in "data/config.ab".
constexpr const char* kBundleExtension = ".ab";

// What build.json holds. Only game and bundleFolder are required there; ReadSettings fills in the
// rest when a key is absent.
struct BuildSettings {
    std::string game;
    std::string bundleFolder;
    int resourceVersion = 1;
    std::string versionData;
    // Goes both into the bundle encryption and into the list header, so the two must come from the
    // same settings. Run refuses an empty one for the enciphered form.
    std::string randomSeed;
    // Keyed by the final bundle name: the path in lower case with its extension.
    std::map<std::string, std::vector<std::string>> dependencies;
    std::vector<std::string> variants;
};

// The constant false lets a caller report and give up in one expression, as in "return Fail(...)"
// or "ok = Fail(...)".
bool Fail(const std::string& message) {
    std::cerr << "contentbuild: " << message << "\n";
    return false;
}

std::optional<std::string> ReadFile(const fs::path& path) { return Kelvo::ReadTextFile(path); }

// Missing required keys and values of the wrong type both throw inside the try block and come out
// as one printed message and an empty result.
std::optional<BuildSettings> ReadSettings(const fs::path& content) {
    const auto text = ReadFile(content / "build.json");
    if (!text) {
        Fail("no build.json in " + content.string());
        return std::nullopt;
    }
    const auto json = Kelvo::JsonText::Parse(*text, "build.json");
    if (!json || !json->is_object()) return std::nullopt;
    BuildSettings settings;
    try {
        // at() throws on an absent key, which makes these two mandatory; value() below falls back
        // to a default instead.
        settings.game = json->at("game").get<std::string>();
        settings.bundleFolder = json->at("bundleFolder").get<std::string>();
        settings.resourceVersion = json->value("resourceVersion", 1);
        settings.versionData = json->value("versionData", std::string("1"));
        settings.randomSeed = json->value("randomSeed", std::string());
        // The parsed json is const, and a const operator[] must not be asked for an absent key, so
        // contains() has to come first.
        if (json->contains("dependencies"))
            for (const auto& [bundle, list] : (*json)["dependencies"].items())
                settings.dependencies[bundle] = list.get<std::vector<std::string>>();
        settings.variants = json->value("variants", std::vector<std::string>{});
    } catch (const nlohmann::json::exception& error) {
        Fail(std::string("build.json: ") + error.what());
        return std::nullopt;
    }
    // Run appends bundleFolder to the output path and deletes that folder recursively. An absolute
    // path would replace the left side of the path operator, so the name has to be relative.
    if (!Framework::BundleNames::IsSafeRelative(settings.game) || !Framework::BundleNames::IsSafeRelative(settings.bundleFolder)) {
        Fail("build.json: game and bundleFolder must be plain relative names");
        return std::nullopt;
    }
    return settings;
}

// A folder that does not exist gives an empty list, which makes each content subfolder read
// through here optional. README.md is left out at any depth.
std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename() != "README.md") files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the order of plans and list lines the
    // same from one build to the next.
    std::sort(files.begin(), files.end());
    return files;
}

// The entry that names a group of files sharing one stem in one folder.
int Rank(const std::string& extension) {
    // The lowest rank comes first in its group and gives the bundle its name.
    if (extension == ".spriteatlas" || extension == ".asset") return 0;
    if (extension == ".prefab") return 1;
    // An image ranks behind even the extensions not listed here, so it names a bundle only when no
    // other kind of file shares its stem.
    if (extension == ".png") return 3;
    return 2;
}

// Turns the content tree into bundle names and source files without writing anything. The result
// is empty when two roots hold the same relative path or a sound path has upper-case letters. The
// config bundle is planned even if it has no entries.
std::optional<std::vector<BundlePlan>> PlanBundles(const Options& options, const BuildSettings& settings) {
    const fs::path& content = options.content;
    std::vector<BundlePlan> plans;
    BundlePlan config{"data/config" + std::string(kBundleExtension), {}, {}};
    for (const auto& file : FilesUnder(content / "config"))
        if (file.extension() == ".json") config.entries.emplace_back(file.filename().string(), file);
    plans.push_back(std::move(config));

    // assets/<Path>.<ext>: one bundle per folder and stem, named after its main file.
    // Generated roots join the authored one; groups are keyed by the path inside assets/.
    std::vector<fs::path> roots{content / "assets"};
    for (const auto& folder : options.generated) roots.push_back(folder / "assets");
    // Files with the same folder and stem meet here even when they come from different roots:
    // UI/Shop.prefab in one and UI/Shop.png in another both fall under {"UI", "Shop"}. The map's
    // key order also fixes the order of the plans.
    std::map<std::pair<fs::path, std::string>, std::vector<fs::path>> groups;
    std::map<fs::path, fs::path> seen;
    for (const auto& root : roots)
        for (const auto& file : FilesUnder(root)) {
            const fs::path relative = fs::relative(file, root);
            // emplace leaves an existing entry alone, so on a clash "where" still points at the
            // first file and the message can name both.
            if (auto [where, fresh] = seen.emplace(relative, file); !fresh) {
                Fail(relative.generic_string() + " comes from both " + where->second.string() + " and " + file.string());
                return std::nullopt;
            }
            groups[{relative.parent_path(), file.stem().string()}].push_back(file);
        }
    for (auto& [key, files] : groups) {
        // For Shop.png (3) and Shop.prefab (1) the prefab moves to the front, and the bundle
        // becomes "ui/shop.prefab.ab" for the folder UI.
        std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
            return Rank(a.extension().string()) < Rank(b.extension().string());
        });
        const std::string relative = (key.first / files.front().filename()).generic_string();
        BundlePlan plan{Framework::StringTools::ToLower(relative) + kBundleExtension, {}, {}};
        // Entry names keep the case of the source file; only the bundle name was lowered.
        for (const auto& file : files) plan.entries.emplace_back(file.filename().string(), file);
        plans.push_back(std::move(plan));
    }
    // audio/<kind>/<clip>.ogg -> "audio/<kind>/<clip>.ogg.ab", one clip each. The
    // game asks for a sound by its table path lower-cased, so the asset name
    // it derives is lower-case too, and a file name that is not cannot be found.
    for (const auto& file : FilesUnder(content / "audio")) {
        if (file.extension() != ".ogg" && file.extension() != ".wav") continue;
        const std::string relative = fs::relative(file, content / "audio").generic_string();
        if (relative != Framework::StringTools::ToLower(relative)) {
            Fail("audio/" + relative + ": sound paths must be lower case");
            return std::nullopt;
        }
        plans.push_back({"audio/" + relative + kBundleExtension, {{file.filename().string(), file}}, {}});
    }
    // scenes/<Path>.scene -> "scene/" + path in lower case + ".scene" + ".ab".
    for (const auto& file : FilesUnder(content / "scenes")) {
        if (file.extension() != ".scene") continue;
        const std::string relative = fs::relative(file, content / "scenes").generic_string();
        // scenes/City/Main.scene becomes the bundle "scene/city/main.scene.ab" with the single
        // entry "Main.scene".
        plans.push_back({"scene/" + Framework::StringTools::ToLower(relative) + kBundleExtension, {{file.filename().string(), file}}, {}});
    }
    // Done last, when all names are final. The match is exact, and a bundle not mentioned in
    // build.json keeps an empty list.
    for (auto& plan : plans)
        if (auto found = settings.dependencies.find(plan.name); found != settings.dependencies.end()) plan.dependencies = found->second;
    return plans;
}

// Goes through the whole table before returning, so one run prints every wrong name. The manifest
// bundle is not among the plans and cannot be named as a dependency.
bool CheckDependencies(const std::vector<BundlePlan>& plans, const BuildSettings& settings) {
    std::set<std::string> names;
    for (const auto& plan : plans) names.insert(plan.name);
    bool ok = true;
    for (const auto& [bundle, list] : settings.dependencies) {
        if (!names.count(bundle)) ok = Fail("build.json: dependencies of unknown bundle " + bundle);
        for (const auto& dependency : list)
            if (!names.count(dependency) || !Framework::BundleNames::IsSafeRelative(dependency))
                ok = Fail("build.json: " + bundle + " depends on unknown bundle " + dependency);
    }
    return ok;
}

// Writes one bundle file in the asked form; returns its final path.
bool WriteBundle(const Kelvo::AssetBundleBuilder& builder, const fs::path& path, const Options& options, const BuildSettings& settings) {
    // The plain file is written first in every form; the other two forms then rework that file at
    // the same path.
    if (!builder.Write(path)) return Fail("cannot write " + path.string());
    switch (options.form) {
    case BundleForm::Plain:
        return true;
    case BundleForm::Enciphered:
        return Framework::FileCipher::EncryptAssetBundle(builder.name(), path.string(), settings.randomSeed) ||
               Fail("cannot encipher " + builder.name());
    case BundleForm::Xor: {
        // Encrypt hands the new bytes back in its result, and they are written over the plain file
        // here.
        const auto result = Framework::FileStreamEncryption::Encrypt(builder.name(), path.string());
        if (!result) return Fail("cannot encipher " + builder.name());
        return Kelvo::WriteFileAtomic(path, std::string(result->encryptedData.begin(), result->encryptedData.end()));
    }
    }
    // Reached only by a form value outside the three enumerators.
    return false;
}

// A bundle's tag: its top folder ("data", "uiatlas", "scene", ...).
std::string TagOf(const std::string& bundle) {
    const auto slash = bundle.find('/');
    // "audio/ui/click.ogg.ab" gives "audio", while "shop.prefab.ab", from a file directly in
    // assets/, gives "root".
    return slash == std::string::npos ? "root" : bundle.substr(0, slash);
}

// The new loader's package: every bundle file under its MD5 beside the
// manifest and the version file, in each of the folders.
bool WritePackage(const fs::path& bundleFolder, const std::vector<BundlePlan>& plans, const std::string& version,
                  const std::vector<fs::path>& folders) {
    // Checked before any folder is deleted, so a bad version leaves an earlier package as it was.
    if (!Framework::Package::PackageManifest::IsVersion(version)) return Fail("package version is not a number: " + version);
    Framework::Package::PackageManifest manifest;
    manifest.PackageName = "DefaultPackage";
    manifest.Version = version;
    for (const auto& plan : plans) {
        std::int64_t size = 0;
        // The bundle folder names a file by the MD5 of the bundle's name, whereas the package goes
        // by the MD5 of its content, so both digests are needed here.
        const fs::path built = bundleFolder / Framework::MD5Utils::MD5(plan.name);
        const std::string md5 = Framework::MD5Utils::MD5File(built.string(), size);
        if (md5.empty()) return Fail("cannot read back " + plan.name);
        // Entries are added in the order of plans; the copy loop below relies on Files[i]
        // describing plans[i].
        manifest.Files.push_back({plan.name, size, md5, {TagOf(plan.name)}});
    }
    for (const auto& folder : folders) {
        std::error_code error;
        // Empties the folder completely, the one given as patchOut included, so bundles from an
        // earlier build do not stay behind. The error code is not tested here: a folder that could
        // not be created shows up at the first copy.
        fs::remove_all(folder, error);
        fs::create_directories(folder, error);
        for (std::size_t i = 0; i < plans.size(); ++i) {
            const fs::path target = folder / manifest.Files[i].FileName();
            fs::copy_file(bundleFolder / Framework::MD5Utils::MD5(plans[i].name), target, fs::copy_options::overwrite_existing, error);
            if (error) return Fail("cannot copy " + plans[i].name + " to " + target.string());
        }
        // The order matters: the version file is written after the bundles and the manifest it
        // refers to.
        if (!Kelvo::WriteFileAtomic(folder / Framework::Package::PackageManifest::ManifestFileName(version), manifest.ToJson()) ||
            !Kelvo::WriteFileAtomic(folder / Framework::Package::PackageManifest::VersionFileName, version))
            return Fail("cannot write the package manifest in " + folder.string());
    }
    return true;
}

// Every file of content/<folder> with the extension, checked to be JSON,
// written unchanged into `to`; no folder, nothing to ship.
bool ShipTemplates(const fs::path& content, const std::string& folder, const std::string& extension, const fs::path& to) {
    if (!fs::is_directory(content / folder)) return true;
    fs::create_directories(to);
    // Looks at the folder itself only; files in subfolders are not shipped.
    for (const auto& entry : fs::directory_iterator(content / folder)) {
        if (entry.path().extension() != extension) continue;
        const std::string name = entry.path().filename().string();
        const auto text = ReadFile(entry.path());
        if (!text || !Kelvo::JsonText::Parse(*text, name)) return Fail("content/" + folder + "/" + name + " is not JSON");
        if (!Kelvo::WriteFileAtomic(to / name, *text)) return Fail("cannot write " + name);
    }
    return true;
}

} // namespace

// The settings, keys, seed, plans and dependencies are all checked before the bundle folder is
// cleared, so an error in any of them leaves the previous bundles standing.
bool Run(const Options& options) {
    const auto settings = ReadSettings(options.content);
    if (!settings) return false;
    // Enciphered with the keys the game reads from the packaged copy; without
    // the file both use the default keys.
    const fs::path keys = options.content / Framework::CipherKeys::SettingsFileName;
    // The keys must be loaded before the first bundle or list is enciphered, or those would be
    // written under the default keys.
    if (fs::exists(keys)) {
        if (!Framework::CipherKeys::LoadSettings(keys)) return Fail("content/CipherKeys.json is unreadable");
        std::error_code copied;
        fs::create_directories(options.out, copied);
        fs::copy_file(keys, options.out / Framework::CipherKeys::SettingsFileName, fs::copy_options::overwrite_existing,
                      copied);
        if (copied) return Fail("cannot copy CipherKeys.json: " + copied.message());
    }
    if (options.form == BundleForm::Enciphered && settings->randomSeed.empty())
        return Fail("build.json: an enciphered build needs a randomSeed");
    const auto planned = PlanBundles(options, *settings);
    if (!planned || !CheckDependencies(*planned, *settings)) return false;
    const auto& plans = *planned;

    const fs::path platform = options.out / "Android";
    const fs::path folder = platform / settings->bundleFolder;
    std::error_code ignored;
    // Removes files of bundles that are no longer planned. The error code overload keeps a failed
    // removal from throwing.
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);

    // With resourceVersion 3 and versionData "1" the header is "3|1"; an enciphered build with the
    // seed "abc" makes it "3|1|0|abc".
    std::string list = std::to_string(settings->resourceVersion) + "|" + settings->versionData;
    if (options.form == BundleForm::Enciphered) list += "|0|" + settings->randomSeed;
    list += "\n";

    // Hashes the file as it lies on disk, after any enciphering, so it may run only once
    // WriteBundle is done with that bundle. A line holds the name, the file name, the content
    // digest, the length and the resource version, separated by "|".
    auto addToList = [&](const std::string& name) -> bool {
        const std::string file = Framework::MD5Utils::MD5(name);
        std::int64_t length = 0;
        const std::string digest = Framework::MD5Utils::MD5File((folder / file).string(), length);
        if (digest.empty()) return Fail("cannot read back " + name);
        list += name + "|" + file + "|" + digest + "|" + std::to_string(length) + "|" + std::to_string(settings->resourceVersion) + "\n";
        return true;
    };

    for (const auto& plan : plans) {
        Kelvo::AssetBundleBuilder builder(plan.name);
        for (const auto& [entry, source] : plan.entries) {
            const auto bytes = ReadFile(source);
            if (!bytes) return Fail("cannot read " + source.string());
            builder.Add(entry, *bytes);
        }
        for (const auto& dependency : plan.dependencies) builder.AddDependency(dependency);
        if (!WriteBundle(builder, folder / Framework::MD5Utils::MD5(plan.name), options, *settings) || !addToList(plan.name)) return false;
    }

    // The manifest bundle carries the game's name and lists every bundle.
    std::map<std::string, std::vector<std::string>> dependencies;
    // Bundles without dependencies are entered too, with an empty list, because the manifest has
    // to name all of them.
    for (const auto& plan : plans) dependencies[plan.name] = plan.dependencies;
    Kelvo::AssetBundleBuilder manifest(settings->game);
    manifest.Add("AssetBundleManifest.manifest", Kelvo::AssetBundleManifest::Write(dependencies, settings->variants));
    // The manifest bundle goes through the same form as the others and becomes the last line of
    // the list, under the game's name with no extension.
    if (!WriteBundle(manifest, folder / Framework::MD5Utils::MD5(settings->game), options, *settings) || !addToList(settings->game)) return false;

    // Plain bundles only: the package reads them as they are.
    if (options.form == BundleForm::Plain) {
        // WritePackage receives only the plans, so the manifest bundle just written is not part of
        // the package.
        std::vector<fs::path> packageFolders{platform / "ResPackage"};
        if (!options.patchOut.empty()) packageFolders.push_back(options.patchOut);
        const std::string version = options.packageVersion.empty() ? std::to_string(settings->resourceVersion) : options.packageVersion;
        if (!WritePackage(folder, plans, version, packageFolders)) return false;
    }

    const fs::path listPath = folder / "ABFiles.txt";
    // releaseList alone decides this; the form of the bundles plays no part.
    const bool listWritten = options.releaseList ? Framework::FileCipher::WriteTextEnciphered(listPath.string(), list)
                                                 : Kelvo::WriteFileAtomic(listPath, list);
    if (!listWritten) return Fail("cannot write " + listPath.string());

    // The keyword table maps the game's name to its bundle folder.
    if (!Framework::FileCipher::WriteTextEnciphered((platform / "buildpackege").string(), settings->game + "|" + settings->bundleFolder + "\n"))
        return Fail("cannot write the keyword table");

    // Required, unlike the product table and the language file below, which are skipped when they
    // cannot be read.
    const auto projectSetting = ReadFile(options.content / "ProjectSetting.json");
    if (!projectSetting || !Kelvo::JsonText::Parse(*projectSetting, "ProjectSetting.json"))
        return Fail("content/ProjectSetting.json is missing or not JSON");
    if (!Kelvo::WriteFileAtomic(options.out / "ProjectSetting.json", *projectSetting)) return Fail("cannot write ProjectSetting.json");

    // The store's product table, read by the purchase procedure.
    if (const auto products = ReadFile(options.content / "ProductConfigs.xml")) {
        if (!Kelvo::WriteFileAtomic(options.out / "ProductConfigs.xml", *products)) return Fail("cannot write ProductConfigs.xml");
    }

    // Packaged texts that are not in a bundle.
    if (const auto language = ReadFile(options.content / "lang" / "GFLanguageConfig.json")) {
        fs::create_directories(options.out / "Config");
        if (!Kelvo::WriteFileAtomic(options.out / "Config" / "GFLanguageConfig.json", *language)) return Fail("cannot write GFLanguageConfig.json");
    }
    // Templates and data assets the app ships outside the bundles ("UI/ConfirmUI",
    // "UI/LoadingUI", "ResourceCollection"), and the widget demo's pages (vemt --demo-ui).
    if (!ShipTemplates(options.content, "ui", ".prefab", options.out / "Resources" / "UI") ||
        !ShipTemplates(options.content, "resources", ".asset", options.out / "Resources") ||
        !ShipTemplates(options.content, "demo", ".template", options.out / "demo"))
        return false;
    // The extra one is the manifest bundle, which is not in plans.
    std::cout << "contentbuild: " << plans.size() + 1 << " bundles in " << folder.string() << "\n";
    return true;
}

} // namespace ContentBuild
