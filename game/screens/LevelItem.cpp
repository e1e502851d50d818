/*
 * Turns a level number into one of three looks by comparing it with the player's current level.
 * SetData stores the number, writes the labels and calls Refresh, which reads the current level
 * afresh and switches ring, label and sprite to match.
 */
#include "game/screens/LevelItem.h"

#include "data/helpers/ExtensionMethods.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/level/LevelControl.h"
#include "game/screens/ScreenVisibility.h"
#include "game/widgets/AtlasExtension.h"
#include "ui/widgets/UIExtension.h"

#include <string>

namespace Proj_vemt::UI::MainMenu {

namespace {
// The current level's number, (253, 255, 86).
constexpr Kelvo::Color currentNumberColour{0.99215686f, 1.0f, 0.3372549f, 1.0f};

} // namespace

// With curLevel 7, level 6 is Passed, 7 is Current and 8 is Locked.
LevelItem::Look LevelItem::LookOf(int level, int curLevel) {
    if (level < curLevel) return Look::Passed;
    return level == curLevel ? Look::Current : Look::Locked;
}

void LevelItem::InitializeComponent() {
    img_cake = Get<Kelvo::Image>("img_cake");
    img_huan = Get("img_huan");
    txt_level = Get<Kelvo::Text>("txt_level");
    txt_level_grey = Get<Kelvo::Text>("txt_level_grey");
}

void LevelItem::SetUp() {
    // The path's buttons answer a tap with nothing; the begin button plays.
    Framework::UIExtension::AddClick(gameObject.get(), [] {});
}

void LevelItem::SetData(int level_) {
    level = level_;
    // Both labels get the number because Refresh only chooses which one is visible.
    for (Kelvo::Text* text : {txt_level, txt_level_grey})
        if (text) text->text = std::to_string(level);
    Refresh();
}

// The look isn't stored, so a change of the current level appears only after another call. Passed
// and current levels share txt_level; locked ones use txt_level_grey.
void LevelItem::Refresh() {
    const int cur = LevelControl::I().CurLevel();
    const Look look = LookOf(level, cur);
    Show(img_huan, look == Look::Current);
    Show(txt_level ? txt_level->sceneObject() : nullptr, look != Look::Locked);
    Show(txt_level_grey ? txt_level_grey->sceneObject() : nullptr, look == Look::Locked);
    const char* sprite = look == Look::Passed ? PassedSprite : look == Look::Current ? CurrentSprite : LockedSprite;
    AtlasExtension::SetSpriteNew(img_cake, sprite, Atlas, false);
    if (look == Look::Current && txt_level) txt_level->color = currentNumberColour;
}

void LevelItem::Dispose() {
    BaseItem::Dispose();
    onClick = nullptr;
    img_cake = nullptr;
    img_huan = nullptr;
    txt_level = nullptr;
    txt_level_grey = nullptr;
}

} // namespace Proj_vemt::UI::MainMenu
