// The process-wide named pool of scene objects.
#include "framework/pool/SceneObjectPool.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using Framework::SceneObjectPool;
using Kelvo::SceneObject;

namespace {

class SceneObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        // The pool is shared by the whole process, so instances parked by one test would otherwise
        // be handed out in the next. The pointer is fetched after the reset because it refers to
        // the new instance.
        SceneObjectPool::ResetInstance();
        pool = &SceneObjectPool::GetInstance();
        // Records each requested path and answers every one without "Missing" in it with the same
        // template. That template is named "FromTemplate", so an instance called "Spark" must have
        // been named by the pool.
        Kelvo::Template::SetSource([this](const std::string& path) -> std::optional<std::string> {
            requested.push_back(path);
            if (path.find("Missing") != std::string::npos) return std::nullopt;
            return R"({"name":"FromTemplate"})";
        });
    }
    void TearDown() override {
        SceneObjectPool::ResetInstance();
        // The source captures this fixture, so it is replaced before the fixture is destroyed.
        Kelvo::Template::SetSource({});
        Kelvo::Engine::Reset();
    }
    SceneObjectPool* pool = nullptr;
    std::vector<std::string> requested;
};

TEST_F(SceneObjectPoolTest, NewInstanceIsNamedAndPlacedAndRecycledOnesComeFirst) {
    SceneObject* spark = pool->GetObj("Spark", {1, 2, 3}, "Effects/");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->name(), "Spark");
    EXPECT_EQ(spark->transform()->position(), glm::vec3(1, 2, 3));

    pool->RecycleObj(spark);
    EXPECT_FALSE(spark->activeSelf());
    // The same instance returns, but with the position of the new request instead of the one it
    // was parked with.
    EXPECT_EQ(pool->GetObj("Spark", {4, 5, 6}, "Effects/"), spark);
    EXPECT_TRUE(spark->activeSelf());
    EXPECT_EQ(spark->transform()->position(), glm::vec3(4, 5, 6));
}

TEST_F(SceneObjectPoolTest, TemplateIsLoadedOnceWhateverPrefixFollows) {
    pool->GetObj("Spark", {}, "Effects/");
    // The first Spark is still in use, so a second instance is needed, yet it is built from the
    // template already held: "Other/Spark" is never requested.
    pool->GetObj("Spark", {}, "Other/");
    EXPECT_EQ(requested, std::vector<std::string>{"Effects/Spark"});
}

TEST_F(SceneObjectPoolTest, RenamedInstanceIsParkedUnderItsNewName) {
    SceneObject* spark = pool->GetObj("Spark", {}, "");
    spark->setName("Glow");
    // Parking goes by the object's current name, so nothing waits under "Spark" and the next
    // request for it makes a new instance.
    pool->RecycleObj(spark);
    EXPECT_NE(pool->GetObj("Spark", {}, ""), spark);
    EXPECT_EQ(pool->GetObj("Glow", {}, ""), spark);
}

TEST_F(SceneObjectPoolTest, MissingTemplateGivesNullAndIsNotAskedForAgain) {
    EXPECT_EQ(pool->GetObj("Missing", {}, "Effects/"), nullptr);
    EXPECT_EQ(pool->GetObj("Missing", {}, "Effects/"), nullptr);
    // The failure is remembered too; a second lookup would add a second path here.
    EXPECT_EQ(requested.size(), 1u);
}

TEST_F(SceneObjectPoolTest, ParkedInstanceDestroyedWithItsSceneIsSkipped) {
    SceneObject* spark = pool->GetObj("Spark", {}, "");
    pool->RecycleObj(spark);
    // Destroyed behind the pool's back while parked, so the pool still has an entry for a dead
    // object and must pass over it.
    Kelvo::Object::Destroy(spark);
    Kelvo::Engine::RunFrame();
    SceneObject* next = pool->GetObj("Spark", {}, "");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->alive());
}

} // namespace
