// What a replay's text checks count as shown: active, enabled texts that
// are not scaled to nothing (the screens hide a lock or a badge that way).
#include "boot/ReplaySession.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"

#include <gtest/gtest.h>

namespace {

using Framework::ReplaySession;

TEST(ReplayChecksTest, ATextHiddenByItsOwnOrAParentsScaleIsNotShown) {
    // Reset here and at the end, so that objects of other tests cannot supply a matching text and
    // these do not stay behind.
    Kelvo::Engine::Reset();
    Kelvo::SceneObject* cell = Kelvo::SceneObject::Create("cell");
    Kelvo::SceneObject* lock = Kelvo::SceneObject::Create("img_lock", cell->transform());
    // The text hangs under the lock, so scaling or deactivating the lock reaches it only through
    // its parent.
    Kelvo::SceneObject* price = Kelvo::SceneObject::Create("txt_price", lock->transform());
    auto* text = price->AddComponent<Kelvo::Text>();
    // The check below asks for "Lv.10", so a match on part of the text is enough, while "Lv.25"
    // must not match in any case.
    text->text = "Lv.100";

    struct Case {
        const char* hidden; // what is changed from the shown state
        Kelvo::SceneObject* object;
        glm::vec3 scale;
        bool enabled;
        bool active;
        bool shown;
    };
    // One zero axis is enough to hide the text, as (1, 0, 1) shows, while a scale of 0.5 still
    // counts as shown.
    const Case cases[] = {
        {"nothing", lock, glm::vec3(1), true, true, true},
        {"the parent scaled to nothing", lock, glm::vec3(0), true, true, false},
        {"the text scaled to nothing", price, glm::vec3(0), true, true, false},
        {"the parent squashed flat", lock, glm::vec3(1, 0, 1), true, true, false},
        {"the parent scaled down, not to nothing", lock, glm::vec3(0.5f), true, true, true},
        {"the text disabled", lock, glm::vec3(1), false, true, false},
        {"the parent inactive", lock, glm::vec3(1), true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hidden);
        c.object->transform()->setLocalScale(c.scale);
        text->setEnabled(c.enabled);
        lock->SetActive(c.active);
        EXPECT_EQ(ReplaySession::IsTextShown("Lv.10"), c.shown);
        EXPECT_FALSE(ReplaySession::IsTextShown("Lv.25"));
        // Undoes the case on the object it changed, lock or price, so that each case differs from
        // the shown state only by its own row.
        c.object->transform()->setLocalScale(glm::vec3(1));
        text->setEnabled(true);
        lock->SetActive(true);
    }
    Kelvo::Engine::Reset();
}

} // namespace
