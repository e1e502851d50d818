/*
 * Answers text and picture lookups from tables loaded on demand, and decides which language they
 * use by default. SetLocalLangLibrary picks it at start through GetAPPLangType, and SetLangType
 * changes it later. The instance lookups read langType, while ShowLanguage sets the static copy
 * and the font atlas, so both have to be updated together. Platform codes, error reports and the
 * caption refresh go through hooks; without the locale hook the system language counts as unknown.
 */
#include "ui/lang/LangModule.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "data/userdata/GlobalData.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/ui/graphics/FontAtlasTexture.h"
#include "resources/config/ConfigRead.h"
#include "ui/lang/CompositeFormat.h"

#include <array>

namespace Framework {

namespace {

// Names the saved choice in Prefs; a new name would make the choices already saved on devices
// unreachable.
constexpr const char* kStoredLangKey = "ELangType";

// The static sits inside the function so that it is built on first use, whatever the order of
// static initialization.
LangModule::Hooks& InstalledHooks() {
    static LangModule::Hooks hooks;
    return hooks;
}

// Platform locale code -> language; codes 18, 20, 21 and 24 are unknown.
constexpr int kUnknown = -1;
// The position is the platform's code, so entries must not be moved: code 5 gives Ge, and codes 6
// and 7 both give SP.
constexpr std::array<int, 30> kLocaleLanguages{
    EN, ZH_CN, ZH_TW, Fr, It, Ge, SP, SP, Nl, RU, KO, JA, Hu, Po, AR,
    Nb, PL, Tr, kUnknown, Ro, kUnknown, kUnknown, In, Vi, kUnknown, Ma, Th, Sv, Fi, Cs};

std::string ReplaceLineBreaks(std::string text) {
    // The two characters backslash and n become one line break, so stepping at by one lands just
    // behind it: in "a\nb" the match is at 1 and the search goes on at 2.
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos; ++at) text.replace(at, 2, "\n");
    return text;
}

// The language in force, for the lookups and for every UI text: texts that
// name no language of their own are shaped in it.
void ShowLanguage(ELangType lang) {
    LangModule::LangTypeStatic = lang;
    Kelvo::FontAtlasTexture::Instance().SetDefaultLanguage(LangTypeTag(lang));
}

} // namespace

// Replaces the whole set; a hook left empty in the new one is no longer installed.
void LangModule::SetHooks(Hooks hooks) { InstalledHooks() = std::move(hooks); }

void LangModule::ResetStaticsForTests() {
    LangTypeStatic = ZH_CN;
    Kelvo::FontAtlasTexture::Instance().SetDefaultLanguage({});
    DefaultLangStatic = EN;
    LangLibraryStatic = LocalELangLibrary::All;
    IsChinaPhone = true;
    InstalledHooks() = {};
}

void LangModule::ReportClientError(int id, const std::string& message) {
    CLog::Error("Lang client error ", id, ": ", message);
    if (InstalledHooks().reportClientError) InstalledHooks().reportClientError(id, message);
}

// ---- module ------------------------------------------------------------------

void LangModule::OnModuleInit(const EventArgs&) {
    // An engaged but empty table makes a lookup miss and return its key, where a disengaged one is
    // reported as error 1003.
    langDatas.emplace();
    imageDatas.clear();
    CompleteInit();
}

void LangModule::OnModuleShutdown() {
    if (langDatas) langDatas->clear();
}

// ---- texts -------------------------------------------------------------------

std::string LangModule::Get(const std::string& key) { return ReplaceLineBreaks(Get(key, langType)); }

// Loads the table on first use, then returns a copy of the raw cell with backslash-n left in. A
// row without text in this language gives an empty string, not the key.
std::string LangModule::Get(const std::string& key, ELangType lang) {
    if (key.empty()) {
        CLog::Warning("Lang:查询的键为空");
        return {};
    }
    LoadLangData();
    if (!langDatas) {
        ReportClientError(1003, "多语言集合为空");
        return key;
    }
    const auto it = langDatas->find(key);
    if (it == langDatas->end()) return key;
    lastLangData = it->second;
    if (!lastLangData) {
        ReportClientError(1004, "多语言配置为空，当前语种" + LangTypeName(lang));
        return key;
    }
    if (!IsLangType(lang)) return key;
    return lastLangData->Text(lang);
}

std::string LangModule::GetFormat(const std::string& key, const EventArgs& args) {
    return GetFormat(key, langType, args);
}

std::string LangModule::GetFormat(const std::string& key, ELangType lang, const EventArgs& args) {
    // Line breaks are replaced before formatting, so a backslash-n inside an argument stays as it
    // is. For a missing key, the key itself is what gets formatted.
    std::string text = ReplaceLineBreaks(Get(key, lang));
    if (text.empty()) return text;
    std::string error;
    if (auto formatted = CompositeFormat(text, args, error)) return *formatted;
    CLog::Error("Lang:格式化文本失败 key=[" + key + "] " + error);
    return text;
}

// ---- pictures ----------------------------------------------------------------

const std::vector<std::string>* LangModule::GetImageData(const std::string& key) { return GetImageData(key, langType); }

// The result points into the loaded row or at emptyImageData. Don't keep it past SetImageData or
// OnModuleInit, which drop the table's rows.
const std::vector<std::string>* LangModule::GetImageData(const std::string& key, ELangType lang) {
    LoadImageData();
    const auto it = imageDatas.find(key);
    if (it == imageDatas.end() || !it->second || !IsLangType(lang)) return &emptyImageData;
    const auto& list = it->second->Images(lang);
    return list ? &*list : nullptr;
}

// ---- language ----------------------------------------------------------------

void LangModule::SetLangType(ELangType value) {
    // An equal value returns here, so it is neither saved nor refreshed.
    if (value == langType) return;
    if (!IsLangType(value) || (LocalELangLibrary::Bit(value) & LangLibraryStatic) == 0) {
        // Refused: the language in force stays, nothing is saved.
        CLog::LangLog("当前选择的语言，本地没有相应的语言库，即将使用默认语言");
        return;
    }
    // The new language is in place before refreshLang runs, so texts fetched during the refresh
    // already come in it.
    langType = value;
    ShowLanguage(value);
    if (InstalledHooks().refreshLang) InstalledHooks().refreshLang();
    Kelvo::Prefs::SetInt(kStoredLangKey, value);
    Kelvo::Prefs::Save();
    CLog::LangLog("主动设置语言=" + LangTypeName(value));
}

// GlobalData keeps the arguments as passed, while the choice itself may use the AppSetting values.
// CheckIsChinaPhone comes last because it reads the LangTypeStatic that GetAPPLangType sets.
void LangModule::SetLocalLangLibrary(int library, ELangType defaultLang) {
    GlobalData::appDefaultLangType = defaultLang;
    GlobalData::localELangLibrary = library;
    langType = GetAPPLangType(library, defaultLang);
    CheckIsChinaPhone();
}

ELangType LangModule::GetAPPLangType(int library, ELangType defaultLang) {
    // Verified project settings replace both arguments, the library and the default.
    if (AppSetting::PSetting && AppSetting::PSetting->VerifyLangValue()) {
        defaultLang = static_cast<ELangType>(AppSetting::PSetting->DefaultLang);
        library = AppSetting::PSetting->LangLibrary;
        CLog::LangLog("使用工程配置文件里面填写的语言设置：DefaultLang=[" + LangTypeName(defaultLang) + "] LangLibrary=[" +
                      std::to_string(library) + "]");
    }
    // Holds the values after that override; SetLangType tests later choices against
    // LangLibraryStatic.
    DefaultLangStatic = defaultLang;
    LangLibraryStatic = library;

    const int stored = Kelvo::Prefs::GetInt(kStoredLangKey, -1);
    CLog::LangLog(std::string("检查APP 是否主动设置过语言=[") + (stored != -1 ? "True" : "False") + "]");
    ELangType result = defaultLang;
    // A saved choice wins only if it is a real language and the library has its bit. IsLangType
    // goes first so that Bit is not asked about a stray number.
    if (stored != -1 && IsLangType(stored) && (LocalELangLibrary::Bit(stored) & library) != 0) {
        CLog::LangLog("APP主动设置的语言:" + std::to_string(stored));
        result = static_cast<ELangType>(stored);
    } else {
        if (stored != -1)
            CLog::LangLog("APP主动设置的语言无效或本地没有相应的语言库，按系统语言选择:" + std::to_string(stored));
        const auto& hooks = InstalledHooks();
        const int code = hooks.localeLanguageCode ? hooks.localeLanguageCode() : kUnknown;
        CLog::LangLog("系统语言：" + std::to_string(code));
        int lang = code >= 0 && code < static_cast<int>(kLocaleLanguages.size()) ? kLocaleLanguages[code] : kUnknown;
        int bit = LocalELangLibrary::EN;
        // An unknown locale ends at defaultLang either way: directly when the library has English,
        // else through the fallback below.
        if (lang == kUnknown) lang = defaultLang;
        else bit = LocalELangLibrary::Bit(lang);
        if (lang == defaultLang) CLog::LangLog("不属于5大语言，使用默认语言：" + LangTypeName(defaultLang));
        result = static_cast<ELangType>(lang);
        // With a library of ZH_TW and EN and the default EN, locale code 1 (ZH_CN) falls back to
        // ZH_TW, while code 3 (Fr) falls back to EN.
        if ((bit & ~library) != 0) {
            ELangType fallback = defaultLang;
            Kelvo::Log::Info("本地未配置" + LangLibraryName(bit) + "语言库，准备回退到默认语言库--" + LangTypeName(fallback));
            if ((library & LocalELangLibrary::ZH_TW) != 0 && bit == LocalELangLibrary::ZH_CN) {
                Kelvo::Log::Info("本地配置繁体语言库，简体手机使用繁体语言库");
                fallback = ZH_TW;
            }
            CLog::LangLog("本地版本库没有当前语言[" + LangLibraryName(bit) + "]：回退到默认语言[" + LangTypeName(fallback) + "]");
            result = fallback;
        }
    }
    ShowLanguage(result);
    CLog::LangLog("APP语言环境为:" + LangTypeName(result));
    return result;
}

bool LangModule::CheckIsChinaPhone() {
    const auto& hooks = InstalledHooks();
    const int region = hooks.systemLanguage ? hooks.systemLanguage() : 0;
    Kelvo::Log::Info(std::string("是否为简体地区：") + (region == 1 ? "True" : "False"));
    Kelvo::Log::Info(std::string("是否为简体语言：") + (LangTypeStatic == ZH_CN ? "True" : "False"));
    // The flag is only lowered here: once false, a later call with matching region and language
    // leaves it false. Without the systemLanguage hook the region is 0, which lowers it too.
    if (region != 1 || LangTypeStatic != ZH_CN) IsChinaPhone = false;
    return IsChinaPhone;
}

// ---- tables ------------------------------------------------------------------

void LangModule::SetLangData(std::optional<LangTable> data) {
    // Without a table the present one stays, but it still counts as loaded, so no lookup reads the
    // config afterwards.
    if (data) langDatas = std::move(data);
    isLangDataLoaded = true;
}

void LangModule::SetImageData(ImageTable data) {
    imageDatas = std::move(data);
    isImageDataLoaded = true;
}

bool LangModule::HasConfigSource() { return ConfigRead::configRes || AppSetting::UseNewRes; }

void LangModule::LoadLangData() {
    if (isLangDataLoaded) return;
    // The loaded flag stays false on this path, so the next lookup tries again. Once a source
    // exists, the flag is set even if the read gives no rows.
    if (!HasConfigSource()) {
        CLog::Error("Lang:配置文件AB资源为null");
        return;
    }
    CLog::LangLog("Lang:设置多语言数据");
    if (auto rows = ConfigRead::readConfigList<LangData>(LangData::TableName)) {
        if (!langDatas) langDatas.emplace();
        for (auto& row : *rows) {
            // The first row with an id wins; later ones are logged and dropped.
            if (langDatas->count(row.id)) {
                CLog::Error("表[语言表]中有相同键(" + row.id + ")");
                continue;
            }
            // The id is copied first because the row, its id included, is moved from in the same
            // call that needs the key.
            auto id = row.id;
            langDatas->emplace(std::move(id), std::make_shared<const LangData>(std::move(row)));
        }
    }
    isLangDataLoaded = true;
}

void LangModule::LoadImageData() {
    if (isImageDataLoaded) return;
    if (!HasConfigSource()) {
        CLog::Error("Lang:配置文件AB资源为null(多语言图片)");
        return;
    }
    CLog::LangLog("Lang:设置多语言数据图片");
    if (auto rows = ConfigRead::readConfigList<ImageData>(ImageData::TableName)) {
        // Same rules as the text table: the first row of an id is kept, and the id is copied
        // before the row is moved.
        for (auto& row : *rows) {
            if (imageDatas.count(row.id)) {
                CLog::Error("表[多语言图片表]中有相同键(" + row.id + ")");
                continue;
            }
            auto id = row.id;
            imageDatas.emplace(std::move(id), std::make_shared<const ImageData>(std::move(row)));
        }
    }
    isImageDataLoaded = true;
}

} // namespace Framework
