#pragma once
// NewSkinUI — the skin panel, opened from the settings' head: the player's
// head and frame in a preview, a tab for each kind, and a grid of the kind's
// skins in table order. A tap puts an owned skin on, buys a coin skin the
// gold covers, or opens a level skin the player has reached; the skin
// controls keep the choice and tell the rank rows.
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

#include <array>

namespace Kelvo {
class Image;
class SceneObject;
} // namespace Kelvo

namespace Proj_vemt::UI::MainMenu {

class NewSkinUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", NewSkinUI)

    static constexpr int cellCount = 12;

    NewSkinUI();

    void Refresh() override;
    void Dispose() override;
    // The kind on show: heads, or frames.
    bool ShowsFrames() const { return showFrames; }
    void ShowKind(bool frames);
    // A tap on cell i of the kind on show.
    void OnCell(int index);

protected:
    void InitializeComponent() override;
    void SetUp() override;

private:
    void ShowPreview();
    void OnClose();

    std::array<Kelvo::SceneObject*, cellCount> cells{};
    Kelvo::SceneObject* root = nullptr;
    Kelvo::Image* img_head = nullptr;
    Kelvo::Image* img_headFrame = nullptr;
    bool showFrames = false;
    bool closing = false;
};

inline const bool kNewSkinUIRegistered = Framework::UIScreenTable::Register<NewSkinUI>();

} // namespace Proj_vemt::UI::MainMenu
