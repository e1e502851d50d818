#pragma once
// Lang — a localised text of a table row: the language key it is shown by.
// Not the UI's Framework::Lang (ui/lang/Lang.h).
#include <nlohmann/json.hpp>

#include <string>

namespace ItemModule {

struct Lang {
    std::string key;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Lang, key)

} // namespace ItemModule
