#pragma once
// LangServerConfig and LangImageServerConfig — rows of a language table as a
// server would hand them out: a key and its text (or image names) in each
// language. Plain records; the game's own tables are read by LangData.
#include <string>
#include <vector>

namespace Framework {

struct LangServerConfig {
    std::string id, zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge, ar, It, Ma, Vi;
};

struct LangImageServerConfig {
    std::string id;
    std::vector<std::string> zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge, ar, It, Ma, Vi;
};

} // namespace Framework
