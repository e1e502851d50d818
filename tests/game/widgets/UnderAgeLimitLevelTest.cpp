// The age-rating button: the picture by the platform's rating, hidden for
// rating 0 or the common information page, the age alert on a tap, and a
// warning that leaves the button alone when its parts are missing.
#include "tests/sdk/SdkTestHost.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/widgets/UnderAgeLimitLevel.h"
#include "sdk/account/AppUserManager.h"

#include <gtest/gtest.h>

using Proj_vemt::UnderAgeLimitLevel;
using SdkTesting::SdkTestHost;

namespace {

// A one-pixel picture, four bytes for its single pixel. Each call makes a new object, so the
// pointer comparisons below tell pictures apart.
std::shared_ptr<Kelvo::Sprite> Picture(const std::string& name) {
    return Kelvo::Sprite::Create(name, std::make_shared<Kelvo::Texture>(name, 1, 1, std::vector<std::uint8_t>(4, 255)));
}

// Builds a new host and button for each case, runs one frame for the widget's start, then checks
// the visibility, the picture, the warning and the effect of a tap.
TEST(UnderAgeLimitLevel, PictureByRatingHiddenAtZeroAndTheAlertOnATap) {
    struct Case {
        const char* name;
        int level, pageVersion;
        std::size_t pictures;
        bool withButton;
        int shown; // index of the picture shown; -1 hidden, -2 left as built
        const char* warning;
    };
    // Ratings 8, 12 and 16 pick pictures 0, 1 and 2. The information page case uses rating 16,
    // which would otherwise show picture 2, so the hiding there comes from the page version.
    const Case cases[] = {
        {"rating 12", 12, 0, 3, true, 1, nullptr},
        {"rating 16", 16, 0, 3, true, 2, nullptr},
        {"rating 8", 8, 0, 3, true, 0, nullptr},
        {"rating 0", 0, 0, 3, true, -1, nullptr},
        {"information page", 16, 2, 3, true, -1, nullptr},
        {"two pictures", 12, 0, 2, true, -2, "SDK:适龄提醒所需的按钮图不全"},
        {"no button", 12, 0, 3, false, -2, "SDK:适龄提醒按钮未找到"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZelSDK::AppUserManager::RegisterWithSdk();
        SdkTestHost host({{"underAgeLimitLevel", c.level}, {"appInfoPageVersion", c.pageVersion}});
        auto* object = Kelvo::SceneObject::Create("AgeButton");
        object->AddComponent<Kelvo::RectTransform>();
        const auto built = Picture("built");
        auto* image = object->AddComponent<Kelvo::Image>();
        image->sprite = built;
        auto* button = object->AddComponent<Kelvo::Button>();
        auto* age = Kelvo::SceneObject::Create("Age")->AddComponent<UnderAgeLimitLevel>();
        // Left unset in the "no button" case, although the object does carry a Button; the widget
        // has to warn and not touch it.
        if (c.withButton) age->m_button = button;
        for (std::size_t i = 0; i < c.pictures; ++i) age->imgs.push_back(Picture("age" + std::to_string(i)));
        // The button and pictures are all assigned before this frame, because the widget reads
        // them when it starts.
        host.Frames(1);

        EXPECT_EQ(object->activeSelf(), c.shown != -1);
        if (c.shown >= 0) { EXPECT_EQ(image->sprite, age->imgs[static_cast<std::size_t>(c.shown)]); }
        // The picture put there at the start must still be in place, which shows that missing
        // parts change nothing.
        if (c.shown == -2) { EXPECT_EQ(image->sprite, built); }
        if (c.warning) { EXPECT_EQ(host.Count(c.warning), 1); }
        // Forgets the calls made during start-up, so the count below belongs to the tap alone.
        host.platform->ClearRecords();
        // Fires the event directly, which works on a hidden object too. A count of 0 therefore
        // means the widget does not answer the tap, not that the object was inactive.
        button->onClick.Invoke();
        EXPECT_EQ(host.platform->CallCount("showEligibleAgeAlertStatic"), c.shown >= 0 ? 1 : 0);
    }
}

} // namespace
