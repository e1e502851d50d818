#pragma once
// ResourceCollection — the build's data asset: the domain group the assets
// were made for, checked once at start-up against the release's group.
#include "data/settings/AppSetting.h"

namespace Framework {

struct ResourceCollection {
    DomainGroup domainGroup = DomainGroup::A;

    // Logs an error and shows a toast when the groups differ; start-up goes on.
    // True when they match (or the SDK side is not there to ask).
    bool CheckDomainGroup() const;
};

} // namespace Framework
