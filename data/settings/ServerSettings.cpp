/*
 * Hands out one shared, changeable record of hosts, built on first use.
 */
#include "data/settings/ServerSettings.h"

namespace Framework {

ServerSettings& ServerSettings::Current() {
    static ServerSettings settings;
    return settings;
}

} // namespace Framework
