#pragma once
// GameConst — app-wide file names, scene name and intervals. The cipher keys
// are settings (CipherKeys), not constants.
namespace Framework::GameConst {

inline constexpr const char* UserDataFileName = "UserData.txt";
inline constexpr const char* DodeZazuMainScene = "DodeZazuMain";
inline constexpr int ReportIntervalTimes = 30;
inline constexpr const char* KeywordEncryption = "buildpackege";
inline constexpr const char* GameInfoFileName = "GADConfig";
inline constexpr const char* GPGameAssetsPackName = "_AssetPack";

} // namespace Framework::GameConst
