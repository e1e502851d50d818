/*
 * Keeps a chosen index into options and builds the open list out of scene objects each time Show
 * runs. Show makes two objects, a click-catching blocker under the root canvas and the list under
 * the dropdown, and Hide destroys both; the handles to them are the only record of being open. A
 * click on an item goes through setValue, which updates the caption and raises onValueChanged, and
 * then through Hide. Items are made from options as they stand in Show, so later edits appear at
 * the next opening.
 */
#include "engine/ui/widgets/Dropdown.h"

#include <algorithm>

#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SpriteLibrary.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"

namespace Kelvo {

namespace {

// Anchors at the parent's corners with a zero size delta make the rect exactly as large as its
// parent and keep it so when the parent resizes.
RectTransform* Stretched(SceneObject& object) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSizeDelta({0, 0});
    return rect;
}

// An object above everything else that still receives clicks.
void MakeSorting(SceneObject& object, int order) {
    auto* canvas = object.AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
    object.AddComponent<GraphicRaycaster>();
}

} // namespace

// Clamps to the valid indices: with 3 options, 7 becomes 2 and -1 becomes 0. An empty list gets
// its own case because std::clamp needs a low bound no higher than the high one, which would be -1
// here. The caption is refreshed even when the index stays the same, since the option's text may
// have changed; the event needs a real change.
void Dropdown::Set(int value, bool notify) {
    if (options.empty()) value = 0;
    else value = std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    const bool changed = value != value_;
    value_ = value;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value_);
}

// The range test matters because options is public and can shrink after value_ was set; an index
// outside it shows an empty caption.
void Dropdown::RefreshShownValue() {
    Text* caption = captionText.get();
    if (!caption) return;
    caption->text = value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[static_cast<size_t>(value_)].text : "";
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable() || options.empty()) return;
    Canvas* own = nullptr;
    // Finds the nearest canvas, starting at the dropdown's own object and climbing through its
    // parents. Without one there is nowhere to put the blocker, so the list stays closed.
    for (SceneObject* at = sceneObject(); at && !own; at = at->parent()) own = at->GetComponent<Canvas>();
    if (!own) return;
    Canvas* root = own->rootCanvas();
    // The listeners below belong to other objects, so they reach the dropdown through a handle
    // that reads as null once it is destroyed.
    ObjectRef<Dropdown> self(this);

    // A transparent cover over the whole canvas: a click on it closes the list.
    SceneObject* blocker = SceneObject::Create("Blocker", root->transform());
    Stretched(*blocker);
    // One step below the list: with the default 30000 the blocker sorts at 29999, over the rest of
    // the UI but under the items, which must get their clicks first.
    MakeSorting(*blocker, sortingOrder - 1);
    blocker->AddComponent<Image>()->color = Colors::Clear;
    blocker->AddComponent<Button>()->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    blocker_ = blocker;

    SceneObject* list = SceneObject::Create("Dropdown List", transform());
    auto* rect = list->AddComponent<RectTransform>();
    // Both anchors lie on the dropdown's bottom edge and the pivot on the list's top edge, so the
    // list hangs below the dropdown at the same width.
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 0});
    rect->setPivot({0.5f, 1});
    // The extra 8 is the layout's top and bottom padding of 4 each: 3 options at 56 give 3 * 56 +
    // 8 = 176.
    rect->setSizeDelta({0, itemHeight * static_cast<float>(options.size()) + 8});
    MakeSorting(*list, sortingOrder);
    auto* background = list->AddComponent<Image>();
    background->sprite = SpriteLibrary::FindSprite("Background");
    background->type = Image::Type::Sliced;
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    layout->padding = {4, 4, 4, 4};
    layout->childForceExpandHeight = false;
    layout->childControlHeight = false; // items keep itemHeight
    for (size_t i = 0; i < options.size(); ++i) {
        SceneObject* item = SceneObject::Create("Item " + std::to_string(i), list->transform());
        auto* itemRect = item->AddComponent<RectTransform>();
        itemRect->setSizeDelta({0, itemHeight});
        auto* tint = item->AddComponent<Image>();
        // The current choice gets a pale blue tint, the other items plain white.
        tint->color = static_cast<int>(i) == value_ ? Color{0.85f, 0.9f, 1, 1} : Color{1, 1, 1, 1};
        auto* button = item->AddComponent<Button>();
        // The index is captured by value, as the loop variable is gone by the time of the click.
        button->onClick.AddListener([self, i] {
            if (!self) return;
            self->setValue(static_cast<int>(i));
            self->Hide();
        });
        SceneObject* label = SceneObject::Create("Item Label", item->transform());
        auto* labelRect = Stretched(*label);
        // Narrows the label by 24 against its item, so the text keeps clear of the sides.
        labelRect->setSizeDelta({-24, 0});
        auto* text = label->AddComponent<Text>();
        text->text = options[i].text;
        text->alignment = TextAnchor::MiddleLeft;
        // Leaves the item's own Image as the thing a pointer hits, not the text on top of it.
        text->raycastTarget = false;
        if (Text* caption = captionText.get()) {
            text->fontSize = caption->fontSize;
            text->color = caption->color;
            text->font = caption->font;
        }
    }
    list_ = list;
}

// Works equally when nothing is open. Resetting the handles makes IsExpanded false at once,
// without relying on when Destroy takes effect.
void Dropdown::Hide() {
    if (SceneObject* list = list_.get()) Object::Destroy(list);
    if (SceneObject* blocker = blocker_.get()) Object::Destroy(blocker);
    list_.reset();
    blocker_.reset();
}

// The blocker lives under the root canvas, not under the dropdown, so it would stay behind and go
// on covering the screen if it were not removed here.
void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }
void Dropdown::OnCancel(BaseEventData&) { Hide(); }

// Saves the choice and settings but not whether the list is open.
void to_json(Json& json, const Dropdown& d) {
    json = Json{{"interactable", d.interactable}, {"transition", d.transition}, {"targetGraphic", d.targetGraphic},
                {"colors", d.colors},             {"captionText", d.captionText}, {"options", d.options},
                {"value", d.value_},              {"itemHeight", d.itemHeight}, {"sortingOrder", d.sortingOrder},
                {"onValueChanged", d.onValueChanged}};
}

// The index goes straight into value_ without raising onValueChanged; Start later brings the
// caption in line with it.
void from_json(const Json& json, Dropdown& d) {
    RecordField::RequireObject(json);
    RecordField::Read(json, "interactable", d.interactable);
    RecordField::Read(json, "transition", d.transition);
    RecordField::Read(json, "targetGraphic", d.targetGraphic);
    RecordField::Read(json, "colors", d.colors);
    RecordField::Read(json, "captionText", d.captionText);
    RecordField::Read(json, "options", d.options);
    RecordField::Read(json, "value", d.value_);
    RecordField::Read(json, "itemHeight", d.itemHeight);
    RecordField::Read(json, "sortingOrder", d.sortingOrder);
    RecordField::Read(json, "onValueChanged", d.onValueChanged);
}

} // namespace Kelvo
