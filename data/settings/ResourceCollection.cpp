/*
 * Loads the build's resource record and compares its domain group with the release's. Load picks a
 * text source, parses the asset and passes the same source on to ReadTemplate, so the asset and
 * the prefabs it names come from one place. An absent asset gives nullopt, while a broken one
 * throws. CheckDomainGroup needs only the loaded group and the SdkFacts hooks.
 */
#include "data/settings/ResourceCollection.h"

#include "framework/core/FrameworkException.h"
#include "framework/log/CLog.h"
#include "data/settings/SdkFacts.h"
#include "data/text/StringTools.h"
#include "engine/io/KelvoJson.h"
#include "engine/io/Paths.h"
#include "engine/scene/Template.h"

#include <filesystem>

namespace Framework {

namespace {

// Indexed by the numeric value of DomainGroup in both directions, so the order must follow the
// enum.
constexpr const char* kGroupNames[] = {"None", "A", "B", "C", "D", "E"};

// The expected net-group text of a group: its member name, "O" for None.
std::string ExpectedNetGroup(DomainGroup group) { return group == DomainGroup::None ? "O" : DomainGroupName(group); }

// Names match exactly: "A" gives index 1, while "a", a number or null throws.
DomainGroup ParseGroup(const Kelvo::Json& value) {
    if (value.is_string())
        for (int i = 0; i < 6; ++i)
            if (value.get<std::string>() == kGroupNames[i]) return static_cast<DomainGroup>(i);
    throw FrameworkException("ResourceCollection: domainGroup " + value.dump() + " is no DomainGroup");
}

// An absent or null field gives a null pointer. "UI/LoginoutUIV" is read from
// "Resources/UI/LoginoutUIV.prefab", and the stem "LoginoutUIV" goes to the parser with the text.
std::shared_ptr<const Kelvo::Template> ReadTemplate(const Kelvo::Json& asset, const char* field, const Kelvo::TextSource& source) {
    const auto found = asset.find(field);
    if (found == asset.end() || found->is_null()) return nullptr;
    if (!found->is_string()) throw FrameworkException(std::string("ResourceCollection: ") + field + " is not a path");
    const std::string path = "Resources/" + found->get<std::string>() + ".prefab";
    const std::optional<std::string> text = source(path);
    if (!text) throw FrameworkException(std::string("ResourceCollection: ") + field + " names " + path + ", which is not there");
    auto made = Kelvo::Template::Parse(*text, std::filesystem::path(path).stem().string());
    if (!made) throw FrameworkException(std::string("ResourceCollection: ") + field + " names " + path + ", which is damaged");
    return made;
}

Kelvo::TextSource& SourceOverride() {
    static Kelvo::TextSource source;
    return source;
}

} // namespace

const char* DomainGroupName(DomainGroup group) {
    const int index = static_cast<int>(group);
    return index >= 0 && index < 6 ? kGroupNames[index] : "None";
}

void ResourceCollection::SetSource(Kelvo::TextSource source) { SourceOverride() = std::move(source); }

std::optional<ResourceCollection> ResourceCollection::Load() {
    // An empty override counts as none, so setting an empty source brings the packaged folder
    // back.
    const Kelvo::TextSource source = SourceOverride() ? SourceOverride() : Kelvo::FolderSource(Kelvo::Paths::packagedDataPath());
    const std::optional<std::string> text = source("Resources/ResourceCollection.asset");
    if (!text) return std::nullopt;
    const std::optional<Kelvo::Json> asset = Kelvo::JsonText::Parse(*text, "ResourceCollection");
    if (!asset || !asset->is_object()) throw FrameworkException("ResourceCollection: the asset is not a JSON object");
    ResourceCollection collection;
    // Without the key the group stays A; a key holding null still reaches ParseGroup and throws.
    if (asset->contains("domainGroup")) collection.domainGroup = ParseGroup(asset->at("domainGroup"));
    collection.Evaluate = ReadTemplate(*asset, "Evaluate", source);
    collection.LoginoutUIV = ReadTemplate(*asset, "LoginoutUIV", source);
    collection.LoginoutUIH = ReadTemplate(*asset, "LoginoutUIH", source);
    return collection;
}

bool ResourceCollection::CheckDomainGroup() const {
    CLog::Log("检测域名是否合规");
    const SdkFacts& sdk = SdkFacts::Current();
    // Without the hook there is nothing to compare, so this counts as a match; calling an empty
    // std::function would throw.
    if (!sdk.gameNetGroup) return true;
    const std::string netGroup = sdk.gameNetGroup();
    if (netGroup == ExpectedNetGroup(domainGroup)) return true;
    CLog::Error(StringTools::Format("域名不合法：资管桶选择的是[{0}]域名，实际发布任务为[{1}]",
                                    {DomainGroupName(domainGroup), netGroup}));
    if (sdk.showToast) sdk.showToast("错误!，域名隔离发生异常!!!");
    return false;
}

} // namespace Framework
