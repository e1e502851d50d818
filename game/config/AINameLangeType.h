#pragma once
// AINameLangeType — the language of a computer opponent's name; the values
// are stored in the tables (HeadAINameConfigConfig ids, CountryConfigConfig
// LangKey). No name column serves VI.
namespace Proj_vemt {

enum class AINameLangeType { ZH_CN = 0, ZH_TW, EN, JA, KO, RU, SP, FR, PO, GE, VI, IN, IT, MA };

} // namespace Proj_vemt
