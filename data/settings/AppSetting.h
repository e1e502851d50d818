#pragma once
// AppSetting — the app-wide settings of the framework: fixed names of the
// bundle build, the release platform, the loader choice, the game's name and
// mode, build-variant flags, and the paths and URLs derived from them.
// The desktop build plays the Android player, so PlatformName is "Android"
// and every path and bundle list is the phone's.
#include "data/settings/ProjectSetting.h"
#include "engine/routine/Routine.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Framework {

enum class EReleasePlatform { None = 0, RPAndroid = 1, RPGoogle = 2, RPIOS = 3, RPWebGL = 4, RPWebGL_WX = 5, RPWebGL_DY = 6 };
enum class DodeZazuModel { None = 0, LevelModel = 1, InterminableModel = 2, PVPModel = 3, Customize = 4 };
enum class DomainGroup { None = 0, A = 1, B = 2, C = 3, D = 4, E = 5 };

class AppSetting {
public:
    // ---- fixed values ------------------------------------------------------
    static constexpr int BundleOffset = 512;
    static constexpr int GameFrameRate = 60;
    static constexpr const char* ExtName = ".ab";
    static constexpr const char* UIAtlasDir = "UIAtlas/";
    static constexpr const char* ConfigBundleDir = "Data/Config/";
    static constexpr const char* FGUIBundleDir = "FGUI/";
    static constexpr const char* ABFiles = "ABFiles.txt";
    static constexpr const char* VersionFile = "Version.txt";
    static constexpr const char* BusinessModuleDir = "Script/UI/";
    static constexpr const char* CommonGameModule = "CommonGameModule";
    static constexpr const char* BundleResDir = "Assets/GameRes/BundleRes/";
    static constexpr const char* BundleArtResDir = "Assets/GameRes/ArtRes/";

    // ---- the engine's folders (no trailing "/") -----------------------------
    static std::string PersistentDataFolder(); // writable, per user
    static std::string PackagedFolder();       // read-only packaged files
    static std::string AppDataFolder();        // the folder that holds the packaged files

    // ---- settings ----------------------------------------------------------
    static inline bool IsPortrait = false;
    static inline bool IsBangs = false;
    static inline float BangsPixel = 0;
    static inline bool isHeightCtrWidthFixedWidth = true;
    static inline int GameId = 0;
    static inline std::string Webgl_dy_RemoteURL;
    static inline std::string DynamicABFile;
    static inline std::map<std::string, std::string> DynamicABFileList;
    static inline bool UseNewRes = false;
    static inline bool IsSmallPackage = false;
    static inline DodeZazuModel dodeZazuModel = DodeZazuModel::None;
    static inline std::string dodeZazuModelName = "None";
    static inline bool IsVersionPackage = false;
    static inline bool IsIgnoreSDK = false;
    static inline EReleasePlatform EPlatformType = EReleasePlatform::None;
    static inline bool IsReleaseAB = false;
    static inline bool IsGameColletion = false;
    static inline std::optional<ProjectSetting> PSetting;
    static inline std::string appBuildTestApkVer;
    static inline std::vector<std::string> BundleArtResFolders{"Textures", "Prefabs", "Materials", "Model"};

    // The stored game name; while none is stored, the second-to-last part of
    // the app's data folder (empty when it has fewer parts).
    static const std::string& DodeZazuName();
    static void SetDodeZazuName(std::string name);

    // ---- derived paths (computed on every read) ----------------------------
    static std::string PlatformName() { return "Android"; }
    static std::string DataPath();
    static std::string PersistentDataPath();
    static std::string PersistentDataURL();
    static std::string StreamingAssetsPath();
    static std::string ABStreamingAssetsPath();
    static std::string StreamingAssetsURL();
    // Where the build tools export bundles: "ProtoConfig/Product/AssetBundles/"
    // under the working folder, as a full path with "/" separators.
    static std::string ExportResBaseDir();
    static bool IsVOVNativeMode();
    static bool IsDYResMode_Web();

    // ---- start-up routines -------------------------------------------------
    // Reads the packaged "ProjectSetting.json" into PSetting, once per run
    // (a failed read is not retried).
    static Kelvo::Routine LoadProjectSetting();

private:
    static inline std::string dodeZazuName_;
    static inline bool projectSettingLoaded_ = false;
};

} // namespace Framework
