#pragma once
// GanmeName::AudioDefine — the template's sound ids; the game plays its own
// (Proj_vemt::AudioDefine).
namespace GanmeName::AudioDefine {

inline constexpr int bgm1 = 1;
inline constexpr int crowd = 2;
inline constexpr int flyDown = 3;
inline constexpr int flyUp = 4;
inline constexpr int park = 5;
inline constexpr int pier = 6;
inline constexpr int addMoney = 7;
inline constexpr int click = 1001;
inline constexpr int diamonds = 1002;
inline constexpr int get = 1003;
inline constexpr int on = 1005;
inline constexpr int off = 1006;
inline constexpr int page = 1007;

} // namespace GanmeName::AudioDefine
