#pragma once
// Lang — a text key that reads itself through the language module.
#include "ui/lang/ELangType.h"

#include <string>

namespace Framework {

class Lang {
public:
    Lang() = default;
    explicit Lang(std::string key) : key(std::move(key)) {}

    // The text in the current language, line breaks applied.
    std::string Value() const;
    // The cell in lang as stored.
    std::string GetValue(ELangType lang) const;

    std::string key;
};

} // namespace Framework
