// Reading configuration tables from the "data/config" bundle handle.
#include "resources/config/ConfigRead.h"

#include "data/settings/AppSetting.h"
#include "engine/bundle/AssetBundleBuilder.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

using namespace Framework;

namespace {

// TableName picks the entry to read, here LevelConfig.json. The key is a std::int64_t inside
// ConfigKey, so lookups use that type, as in at(std::int64_t{5}).
struct LevelConfig : BaseConfig {
    static constexpr const char* TableName = "LevelConfig";
    int id = 0;
    int goldReward = 0;
    ConfigKey UniqueID() const override { return static_cast<std::int64_t>(id); }
};
// nlohmann::json finds this by argument-dependent lookup, so it has to stay in the row type's
// namespace. A field left out becomes 0.
void from_json(const nlohmann::json& json, LevelConfig& row) {
    row.id = json.value("id", 0);
    row.goldReward = json.value("goldReward", 0);
}

struct NameConfig : BaseConfig {
    static constexpr const char* TableName = "NameConfig";
    std::string key;
    ConfigKey UniqueID() const override { return key; }
};
void from_json(const nlohmann::json& json, NameConfig& row) { row.key = json.value("key", ""); }

// SetUp puts no entry of this name in the bundle, which makes every read of it fail.
struct MissingConfig : LevelConfig {
    static constexpr const char* TableName = "MissingConfig";
};

struct EmptyRow : NameConfig {
    static constexpr const char* TableName = "Empty";
};

class ConfigReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppSetting::UseNewRes = false;
        Kelvo::AssetBundleBuilder builder("data/config.ab");
        // The entries differ in form: LevelConfig starts with a UTF-8 byte order mark and wraps
        // its rows in "Datas", NameConfig is a bare array, Broken stops in mid-object, and Records
        // parts its records with '^', the third having no id value.
        builder.Add("LevelConfig.json", "\xEF\xBB\xBF{\"Datas\":[{\"id\":5,\"goldReward\":1},{\"id\":5,\"goldReward\":2},{\"id\":6,\"goldReward\":3}]}")
            .Add("NameConfig.json", "[{\"key\":\"a\"},{\"key\":\"b\"}]")
            .Add("Empty.json", "[]")
            .Add("Broken.json", "{\"Datas\":[{\"id\":")
            .Add("Records.txt", "{\"id\":\"7\",\"v\":1}^{\"id\":\"8\",\"v\":2}^{\"id\":,\"v\":3}^");
        bundle_ = Kelvo::AssetBundle::LoadFromMemory(*builder.Build());
        ASSERT_TRUE(bundle_);
        auto handle = std::make_shared<ResourcesInfo>();
        handle->SetAssetBundle(bundle_);
        handle->isReady = true;
        ConfigRead::configRes = handle;
        listener_ = Kelvo::Log::AddListener([this](Kelvo::LogLevel level, std::string_view text) {
            if (level == Kelvo::LogLevel::Error) errors_.emplace_back(text);
        });
    }
    // configRes and IsUserJsonUtility are static and would carry over into the next test. The
    // listener captures this, so it must go before the fixture does.
    void TearDown() override {
        Kelvo::Log::RemoveListener(listener_);
        ConfigRead::configRes.reset();
        ConfigRead::IsUserJsonUtility = false;
        if (bundle_) bundle_->Unload(true);
    }
    int ErrorsWith(std::string_view part) const {
        int count = 0;
        for (const auto& line : errors_) count += line.find(part) != std::string::npos;
        return count;
    }

    std::shared_ptr<Kelvo::AssetBundle> bundle_;
    std::vector<std::string> errors_;
    int listener_ = 0;
};

TEST_F(ConfigReadTest, RepeatedKeysAreLoggedAndTheFirstRowKept) {
    ConfigRead::Table<LevelConfig> table;
    ConfigRead::readConfigByVexorJson(table);
    // Ids 5, 5 and 6 give two rows; goldReward 1 rather than 2 shows that the second row 5 did not
    // overwrite the first.
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at(std::int64_t{5}).goldReward, 1);
    EXPECT_EQ(ErrorsWith("表[LevelConfig]中有相同键(5)"), 1);
    EXPECT_TRUE(ConfigRead::LoadComplete());
}

TEST_F(ConfigReadTest, ReadsByRowClassNameInBothForms) {
    ConfigRead::Table<NameConfig> names;
    ConfigRead::readConfig(names);
    EXPECT_EQ(names.size(), 2u);
    EXPECT_TRUE(names.count(std::string("b")));
    const auto list = ConfigRead::readConfig<NameConfig>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 2u);
    ConfigRead::IsUserJsonUtility = true;
    // A list has no keys to clash, so both rows with id 5 stay: three in all.
    const auto levels = ConfigRead::readConfigList<LevelConfig>("LevelConfig");
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->size(), 3u) << "lists keep every row";
}

TEST_F(ConfigReadTest, MissingBrokenAndEmptyTables) {
    // The row put in beforehand shows whether a failed read clears the table.
    ConfigRead::Table<MissingConfig> missing{{std::int64_t{1}, MissingConfig{}}};
    const int started = ConfigRead::readsStarted();
    ConfigRead::readConfigByVexorJson(missing);
    EXPECT_EQ(missing.size(), 1u) << "left as it was";
    EXPECT_EQ(ErrorsWith("配置文件不存在MissingConfig"), 1);
    // The failed read still counts as started, so it must count as finished too, or LoadComplete
    // would stay false and waiters would never go on.
    EXPECT_EQ(ConfigRead::readsStarted(), started + 1);
    EXPECT_TRUE(ConfigRead::LoadComplete());
    {
        // A routine waiting for the tables goes on after the failed read.
        Kelvo::Engine::Reset();
        struct Host : Kelvo::Component {};
        auto* host = Kelvo::SceneObject::Create("Waiter")->AddComponent<Host>();
        bool resumed = false;
        // The flag comes in as a parameter because parameters are copied into the coroutine frame,
        // while a capture would live in the lambda object, which is gone once this statement ends.
        host->StartRoutine([](bool* done) -> Kelvo::Routine {
            co_await ConfigRead::waitLoadComplete();
            *done = true;
        }(&resumed));
        for (int i = 0; i < 3; ++i) Kelvo::Engine::RunFrame();
        EXPECT_TRUE(resumed);
        Kelvo::Engine::Reset();
    }
    // Unlike the read above, a reload empties the table even though the entry is missing.
    ConfigRead::ReloadConfig(missing);
    EXPECT_TRUE(missing.empty());

    EXPECT_FALSE(ConfigRead::readConfigList<LevelConfig>("Broken")) << "a text that does not parse gives none";
    EXPECT_EQ(ErrorsWith("Broken"), 1);
    // An empty array yields null, not an empty result.
    EXPECT_FALSE(ConfigRead::readConfigV<EmptyRow>());
}

TEST_F(ConfigReadTest, PlainTextRecords) {
    const auto text = ConfigRead::readConfigB("Records");
    ASSERT_TRUE(text);
    // Three records and a closing '^' leave two entries, keyed by id, with the record's whole text
    // as value. The record without an id is logged once, and the empty piece after the last '^'
    // adds no such error.
    EXPECT_EQ(text->size(), 2u);
    EXPECT_EQ(text->at("7"), "{\"id\":\"7\",\"v\":1}");
    EXPECT_EQ(ErrorsWith("不合法"), 1);
}

TEST_F(ConfigReadTest, NoHandleIsLogged) {
    ConfigRead::configRes.reset();
    ConfigRead::Table<LevelConfig> table;
    ConfigRead::readConfigByVexorJson(table);
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(ErrorsWith("ResourcesInfo为NULL"), 1);
}

} // namespace
