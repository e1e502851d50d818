#pragma once
// ResourceCollection — the build's data asset "ResourceCollection" among the
// app's built-in resources: the domain group the assets were made for,
// checked once at start-up against the release's group, and the templates
// of the rating window and of the log-out screens in vertical and
// horizontal layout.
//
// The asset is JSON: {"domainGroup": "A", "Evaluate": null,
// "LoginoutUIV": "UI/LoginoutUIV", "LoginoutUIH": "UI/LoginoutUIH"}; a
// template is named by its path under the built-in resources, without
// ".prefab", and null names none.
#include "data/settings/AppSetting.h"
#include "engine/io/TextSource.h"

#include <memory>
#include <optional>

namespace Kelvo {
class Template;
}

namespace Framework {

// The member name of a group: "None", "A" ... "E".
const char* DomainGroupName(DomainGroup group);

struct ResourceCollection {
    DomainGroup domainGroup = DomainGroup::A;
    // Null when the asset names none.
    std::shared_ptr<const Kelvo::Template> Evaluate;
    std::shared_ptr<const Kelvo::Template> LoginoutUIV;
    std::shared_ptr<const Kelvo::Template> LoginoutUIH;

    // The asset read from the built-in resources ("Resources/ResourceCollection.asset"
    // and the templates it names); none when the build has no such asset.
    // Throws FrameworkException when it cannot be read: not a JSON object, a
    // group that is no member, a template that is missing or damaged.
    static std::optional<ResourceCollection> Load();
    // Where the built-in resources come from; empty: the packaged folder (tests set their own).
    static void SetSource(Kelvo::TextSource source);

    // Logs an error and shows a toast when the groups differ; start-up goes on.
    // True when they match (or the SDK side is not there to ask).
    bool CheckDomainGroup() const;
};

} // namespace Framework
