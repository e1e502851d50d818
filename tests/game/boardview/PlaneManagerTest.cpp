// The board's record: it holds nothing, saves as an empty object, and a saved
// text that does not read is reported and replaced by a new record.
#include "tests/data/TempDataFolder.h"

#include "data/json/Json.h"
#include "data/managers/DataManagerPool.h"
#include "data/settings/AppSetting.h"
#include "data/userdata/UserDataPrefs.h"
#include "game/boardview/PlaneManager.h"
#include "tests/support/ErrorLines.h"

#include <gtest/gtest.h>

using namespace Proj_vemt;

namespace {

// Every save goes to the test program's own data folder.
class PlaneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is emptied before the prefs start again, so they find nothing from an earlier
        // test. The pool is a singleton and is released too, since it could still hold managers.
        Framework::Testing::CleanDataFolder();
        Framework::UserDataPrefs::Release();
        Framework::UserDataPrefs::OnInit();
        Framework::DataManagerPool::Instance().OnRelease();
    }
    void TearDown() override { Framework::DataManagerPool::Instance().OnRelease(); }
};

TEST_F(PlaneManagerTest, SavedTextsReadOrAreReported) {
    struct Case {
        const char* name;
        const char* text;
        bool reported;
    };
    // An empty text and unknown members are normal input; text that does not parse is the one case
    // that must be reported.
    const Case cases[] = {
        {"first start", "", false},
        {"an empty record", "{}", false},
        {"a record with members of an older build", R"({"board":[1,2]})", false},
        {"not JSON", "{\"board", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::ErrorLines errors;
        PlaneManager manager;
        manager.UpdateDataCallBack(c.text);
        EXPECT_EQ(errors.Contains("PlaneManager: the saved board record"), c.reported);
        // Holds for each case, so members read from an older text are not written back.
        EXPECT_EQ(Framework::Tools::Json::ToJson(manager.saveData), "{}");
    }
}

TEST_F(PlaneManagerTest, ThePoolSavesAndLoadsItUnderItsKey) {
    using Framework::DataManagerPool;
    DataManagerPool& pool = DataManagerPool::Instance();
    pool.DeclareManager<PlaneManager>(Framework::ModelRegister{Framework::AppSetting::DodeZazuName(), true});
    pool.OnInit();
    ASSERT_TRUE(pool.GetModel<PlaneManager>());
    EXPECT_EQ(pool.GetModel<PlaneManager>()->DataKey(), "PlaneManager");
    pool.SaveData();
    // Releasing between the two starts makes the second OnInit load what SaveData wrote. The error
    // collector is created after the release, so it sees the loading alone.
    pool.OnRelease();
    Testing::ErrorLines errors;
    pool.OnInit();
    ASSERT_TRUE(pool.GetModel<PlaneManager>());
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
    // The file is named after the data key.
    EXPECT_TRUE(std::filesystem::exists(Framework::GamePath::Instance().DodeZazuDataPath() + "PlaneManager.txt"));
    // The pool outlives this test, so the declaration made above is withdrawn.
    pool.DeclareManager<PlaneManager>(std::nullopt);
}

} // namespace
