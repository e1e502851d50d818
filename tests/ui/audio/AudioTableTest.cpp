// The audio table: reading rows, mending rows a patch could break, duplicate
// ids, a missing configuration bundle, and the once-sound preload paths.
#include "data/settings/KeywordEncryption.h"
#include "tests/ui/audio/AudioRig.h"

#include <fstream>
#include <sstream>

namespace Framework::Testing {
namespace {

using AudioTableTest = AudioRig;

// Reads the real table from the source tree, so changing its row count or its first two rows means
// changing the numbers here. The size is asserted before any row is indexed.
TEST_F(AudioTableTest, ReadsTheGameTableAndRefusesBrokenText) {
    std::ifstream file(std::string(VEMT_SOURCE_DIR) + "/content/config/AudioConfig.json");
    std::stringstream text;
    text << file.rdbuf();
    std::vector<AudioData> rows = AudioData::ReadRows(text.str());
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0].id, 1001);
    EXPECT_EQ(rows[0].VoiceType, VoiceType::Music);
    EXPECT_EQ(rows[0].ActionType(), AudioActionType::Loop);
    EXPECT_FLOAT_EQ(rows[0].Vol, 0.6f);
    EXPECT_EQ(rows[1].ResPath, "Audio/Once/btn_click.ogg");

    // Text cut off in the middle and a top level that is not an object both give no rows, rather
    // than a partial table.
    EXPECT_TRUE(AudioData::ReadRows("{\"Datas\":[{\"id\":1,").empty());
    EXPECT_TRUE(AudioData::ReadRows("[]").empty());
    // One bad entry does not cost the others: the 7 is not an object and is dropped, while the row
    // with id 3 stays.
    EXPECT_EQ(AudioData::ReadRows("{\"Datas\":[7,{\"id\":3}]}").size(), 1u);
    EXPECT_TRUE(Logged(errors, "AudioConfig"));
}

// Mending takes two steps: ReadRows still has to return the damaged row, and Sanitize then
// replaces what cannot be used. An unusable kind falls back to Once, an unknown voice to Sound and
// a volume above 1 to 1, while the row itself remains.
TEST_F(AudioTableTest, RowsThatCannotPlayAreMendedAndLogged) {
    struct Case {
        const char* name;
        const char* json;
        AudioActionType kind;
        VoiceType voice;
        float vol;
        // Empty when the path is missing or refused: one with "..", an absolute one and one with
        // backslashes are all cleared, not repaired.
        std::string path;
        // True when reading or mending must log an error. Volume 0 is the case that changes a
        // value silently.
        bool logged;
    } cases[] = {
        {"good", R"({"id":1,"VoiceType":1,"Ptype":3,"Vol":0.5,"ResPath":"Audio/a.ogg"})", AudioActionType::Fade,
         VoiceType::Music, 0.5f, "Audio/a.ogg", false},
        {"Ptype missing", R"({"id":1,"ResPath":"Audio/a.ogg"})", AudioActionType::Once, VoiceType::Sound, 1, "Audio/a.ogg", true},
        {"Ptype 5", R"({"id":1,"Ptype":5,"ResPath":"Audio/a.ogg"})", AudioActionType::Once, VoiceType::Sound, 1, "Audio/a.ogg", true},
        {"Ptype 0", R"({"id":1,"Ptype":0,"ResPath":"Audio/a.ogg"})", AudioActionType::Once, VoiceType::Sound, 1, "Audio/a.ogg", true},
        {"VoiceType 3", R"({"id":1,"Ptype":1,"VoiceType":3,"ResPath":"Audio/a.ogg"})", AudioActionType::Once,
         VoiceType::Sound, 1, "Audio/a.ogg", true},
        {"Vol above 1", R"({"id":1,"Ptype":1,"Vol":4,"ResPath":"Audio/a.ogg"})", AudioActionType::Once, VoiceType::Sound, 1,
         "Audio/a.ogg", true},
        {"Vol 0 plays at 1", R"({"id":1,"Ptype":1,"Vol":0,"ResPath":"Audio/a.ogg"})", AudioActionType::Once,
         VoiceType::Sound, 1, "Audio/a.ogg", false},
        {"no ResPath", R"({"id":1,"Ptype":1})", AudioActionType::Once, VoiceType::Sound, 1, "", true},
        {"ResPath up and out", R"({"id":1,"Ptype":1,"ResPath":"Audio/../../save.txt"})", AudioActionType::Once,
         VoiceType::Sound, 1, "", true},
        {"absolute ResPath", R"({"id":1,"Ptype":1,"ResPath":"/etc/passwd"})", AudioActionType::Once, VoiceType::Sound, 1,
         "", true},
        {"backslash ResPath", R"({"id":1,"Ptype":1,"ResPath":"Audio\\..\\x.ogg"})", AudioActionType::Once,
         VoiceType::Sound, 1, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this an error from an earlier case would satisfy or break the check of the next
        // one.
        errors.clear();
        auto rows = AudioData::ReadRows(std::string("{\"Datas\":[") + c.json + "]}");
        ASSERT_EQ(rows.size(), 1u);
        AudioData row = rows[0];
        row.Sanitize();
        EXPECT_EQ(row.ActionType(), c.kind);
        EXPECT_EQ(row.VoiceType, c.voice);
        // Compares the volume used for playing, not the stored field: a Vol of 0 counts as 1 here,
        // and so does a Vol of 4.
        EXPECT_FLOAT_EQ(row.RowVolume(), c.vol);
        EXPECT_EQ(row.ResPath, c.path);
        EXPECT_EQ(!errors.empty(), c.logged);
    }
}

// The two rows differ in voice, kind and path, so the path alone shows which one was kept.
TEST_F(AudioTableTest, DuplicateIdKeepsTheFirstRowAndLogsOnce) {
    Load({Row(7, VoiceType::Sound, AudioActionType::Once, "Audio/first.ogg"),
          Row(7, VoiceType::Music, AudioActionType::Loop, "Audio/second.ogg")});
    ASSERT_NE(AudioManager::Instance().GetAudioData(7), nullptr);
    EXPECT_EQ(AudioManager::Instance().GetAudioData(7)->ResPath, "Audio/first.ogg");
    int logged = 0;
    // Counts the lines instead of using Logged, because a second report of the same key must fail
    // the test too. The text says that the table holds the same key (7).
    for (const auto& line : errors) logged += line.find("表[音效表]中有相同键(7)") != std::string::npos ? 1 : 0;
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(AudioManager::Instance().GetAudioData(8), nullptr);
}

// No table reader is set at first, so InitAudioManager without rows finds no configuration. A
// failed attempt must not mark the table as loaded, or the second call could not be told from a
// finished one.
TEST_F(AudioTableTest, MissingConfigurationBundleLeavesTheTableUnloadedUntilARetry) {
    AudioManager& audio = AudioManager::Instance();
    audio.InitAudioManager();
    EXPECT_TRUE(Logged(errors, "Audio:配置文件AB资源为null"));
    EXPECT_FALSE(audio.IsAudioDataLoaded());
    // Looking up an id in an unloaded table gives null, the same answer as for an unknown id.
    EXPECT_EQ(audio.GetAudioData(1001), nullptr);

    // Row is a static member of the fixture, so the reader needs no capture and holds no pointer
    // to the test.
    AudioManager::SetTableReader([] {
        return std::optional<std::vector<AudioData>>(
            std::vector<AudioData>{Row(1001, VoiceType::Music, AudioActionType::Loop, "Audio/Music/bg_music.ogg")});
    });
    audio.InitAudioManager();
    EXPECT_TRUE(audio.IsAudioDataLoaded());
    EXPECT_NE(audio.GetAudioData(1001), nullptr);
    EXPECT_TRUE(Logged(infos, "Audio:设置音频数据"));
    EXPECT_NE(audio.AudioRoot(), nullptr);
    EXPECT_NE(audio.Listener(), nullptr);
}

// Only the Once sounds in rows 1 and 3 belong in the preload list; the looping music in row 2 must
// appear in neither loader's result.
TEST_F(AudioTableTest, OnceSoundPreloadPathsAsEachLoaderBuildsThem) {
    auto platform = std::make_shared<RecordingPlatform>();
    // Has to be set before Load, which itself sends the preload request checked further down.
    AudioManager::SetPlatformPlayer(platform);
    const std::vector<AudioData> rows{
        Row(1, VoiceType::Sound, AudioActionType::Once, "Audio/Once/Btn_Click.ogg"),
        Row(2, VoiceType::Music, AudioActionType::Loop, "Audio/Music/bg.ogg"),
        Row(3, VoiceType::Sound, AudioActionType::Once, "audio/once/Coin.ogg"),
    };
    const std::string game = KeywordEncryption::GetValue(AppSetting::DodeZazuName());

    // Old loader: packaged path, or the local copy when the asset is not in the app.
    AudioAssetLocator oldLoader;
    // Row 1 gets no information and so falls back to the packaged path. Row 3 is reported as not
    // in the app, which makes its local file path the one to use.
    oldLoader.GetRawAssetInfo = [](const std::string& path) -> std::optional<RawAssetInfo> {
        if (path == "audio/once/Coin.ogg") return RawAssetInfo{false, "/data/patch/audio/once/Coin.ogg"};
        return std::nullopt;
    };
    AudioManager::SetAssetLocator(oldLoader);
    Load(rows);
    // The folder part is in lower case while the file name keeps its capitals:
    // "Audio/Once/Btn_Click.ogg" ends up as "audio/once/Btn_Click.ogg".
    const std::string first = "Android/" + game + "/audio/once/Btn_Click.ogg";
    // Each path is followed by a comma, the last one included, and the platform receives this same
    // string.
    EXPECT_EQ(AudioManager::Instance().PreloadAudioPaths(), first + ",/data/patch/audio/once/Coin.ogg,");
    // A single sound's id is its path without the comma, and it is empty for a row that is not
    // preloaded.
    EXPECT_EQ(AudioManager::Instance().GetAndroidAudioID(1), first);
    EXPECT_EQ(AudioManager::Instance().GetAndroidAudioID(2), "");
    EXPECT_TRUE(Logged(infos, "SDK加载音频路径：" + first));
    EXPECT_TRUE(Logged(infos, "开始预加载音频"));
    ASSERT_FALSE(platform->calls.empty());
    EXPECT_EQ(platform->calls.back(), "preload " + first + ",/data/patch/audio/once/Coin.ogg,");

    // New loader: the bundle of the "onceraw" address.
    AudioManager::Instance().ClearNode();
    // Switched before the second Load, since the paths are built while loading. SetUp puts the
    // flag back to false for the next test.
    AppSetting::UseNewRes = true;
    std::vector<std::string> asked;
    AudioAssetLocator newLoader;
    newLoader.GetBundleName = [&](const std::string& address) {
        // Recorded before the name is built, so the first address gets bundle_1 and the second
        // bundle_2.
        asked.push_back(address);
        return "bundle_" + std::to_string(asked.size()) + ".bundle";
    };
    AudioManager::SetAssetLocator(newLoader);
    Load(rows);
    // Here the whole address is in lower case, file name included, and "once" becomes "onceraw".
    // Comparing the full list also proves that each sound is asked for once, in row order.
    EXPECT_EQ(asked, (std::vector<std::string>{"audio/onceraw/btn_click.ogg", "audio/onceraw/coin.ogg"}));
    EXPECT_EQ(AudioManager::Instance().PreloadAudioPaths(),
              "Android/ResPackage/DefaultPackage/bundle_1.bundle,Android/ResPackage/DefaultPackage/bundle_2.bundle,");
}

} // namespace
} // namespace Framework::Testing
