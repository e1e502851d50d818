// The packaged "LangTitle" atlas holds every picture MLanguageImageConfig
// names, so a localised picture finds its sprite in each language.
#include "tests/game/widgets/PackagedRig.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "ui/lang/LangData.h"
#include "ui/widgets/UIExtension.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace Framework;

namespace {

using LangTitleAtlasTest = WidgetTest::PackagedRig;

// Looks up each row and language column of the config file and sends its sprite and atlas names
// through UIExtension::SetSprite, the way a widget would get them. An unreadable config file gives
// empty text, and the parse then throws instead of letting the test pass with nothing checked.
TEST_F(LangTitleAtlasTest, EveryShippedPictureIsInTheAtlas) {
    std::ifstream in(std::string(VEMT_SOURCE_DIR) + "/content/config/MLanguageImageConfig.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto table = nlohmann::json::parse(text.str());
    int checked = 0;
    for (const auto& row : table["Datas"]) {
        for (const char* column : LangColumnNames()) {
            const auto& entry = row[column];
            SCOPED_TRACE(row["id"].get<std::string>() + " " + column);
            // An entry is a pair, the sprite name first and the atlas name second. The assert
            // stops the test before entry[1] is read from a shorter list.
            ASSERT_EQ(entry.size(), 2u);
            auto* image = Kelvo::SceneObject::Create("img_title")->AddComponent<Kelvo::Image>();
            UIExtension::SetSprite(image, entry[0].get<std::string>(), entry[1].get<std::string>(), true);
            Frames(3);
            // A fatal check, since the next line reads through the sprite pointer.
            ASSERT_TRUE(image->sprite);
            EXPECT_EQ(image->sprite->name(), entry[0].get<std::string>());
            EXPECT_GT(image->rectTransform()->rect().width, 100);
            ++checked;
        }
    }
    // Three rows with one picture per language. The count also fails a table whose "Datas" is
    // empty, where the loops would check nothing.
    EXPECT_EQ(checked, 3 * kLangTypeCount);
}

} // namespace
