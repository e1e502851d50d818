/*
 * Keeps one ad card placed over a rectangle given in screen pixels. Show stores the handle and
 * panel and redraws through Refresh, which ends in Place; Remove closes the card only for the
 * handle it currently carries.
 */
#include "platform/phone/PhoneAdWidgetUI.h"

#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"

namespace Platform::UI::Phone {

PhoneAdWidgetUI::PhoneAdWidgetUI() = default;

bool PhoneAdWidgetUI::Show(int handle, const ScreenRect& panel) {
    auto widget = Open<PhoneAdWidgetUI>();
    if (!widget) return false;
    widget->handle_ = handle;
    widget->panel_ = panel;
    widget->Refresh();
    return true;
}

void PhoneAdWidgetUI::Remove(int handle) {
    // Looks the widget up instead of calling Open, which would show one just to close it.
    auto* ui = Framework::GameFrameEntry::HaveModule<Framework::UIModule>();
    auto widget = ui ? ui->GetUI<PhoneAdWidgetUI>() : nullptr;
    if (widget && widget->handle_ == handle) widget->CloseOnce();
}

void PhoneAdWidgetUI::Refresh() {
    if (!gameObject) return;
    Caption("txtSponsored", Text(SponsoredKey));
    Caption("txtTitle", Text(TitleKey));
    Caption("txtAction", Text(ActionKey));
    Place();
}

void PhoneAdWidgetUI::Place() {
    auto* card = Get<Kelvo::RectTransform>("card");
    auto* canvas = gameObject->GetComponent<Kelvo::RectTransform>();
    if (!card || !canvas || Kelvo::Screen::width() <= 0) return;
    // The screen fills the canvas: canvas units per screen pixel.
    const float scale = canvas->rect().width / static_cast<float>(Kelvo::Screen::width());
    const auto [x, y, width, height] = panel_;
    card->setAnchorMin({0, 1});
    card->setAnchorMax({0, 1});
    card->setPivot({0, 1});
    // Anchored to the canvas's top left, where y grows upwards, hence the minus. With a 1080 pixel
    // screen and a 720 unit canvas, panel {90, 300, 540, 150} lands at (60, -200), sized 360 by
    // 100.
    card->setAnchoredPosition({static_cast<float>(x) * scale, -static_cast<float>(y) * scale});
    card->setSizeDelta({static_cast<float>(width) * scale, static_cast<float>(height) * scale});
}

} // namespace Platform::UI::Phone
