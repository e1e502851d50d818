/*
 * Declares the shared base of the widgets together with the colours and sprites for its states.
 * Subclasses inherit the event handlers and lifecycle methods, and an override has to call the
 * base version to keep the visual state right. The private flags are the input, and shown_ and
 * shownOnce_ remember what was last applied.
 */
#pragma once
// Kelvo::Selectable — base of the interactive widgets: interactable flag,
// the visual state (normal, highlighted, pressed, selected, disabled) and its
// transition on the target graphic: a colour tint or a sprite swap. A canvas
// group above that is not interactable makes it non-interactable too.
#include <memory>

#include "engine/io/Record.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/core/UIJson.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/graphics/Graphic.h"

namespace Kelvo {


// Declared only, which is enough for the shared pointers below.
class Sprite;

// Tints for the ColorTint transition, one for each SelectionState.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Multiplies the chosen tint before it is handed to the graphic, so 1 leaves it as it is.
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};
KELVO_RECORD(ColorBlock, normalColor, highlightedColor, pressedColor, selectedColor, disabledColor, colorMultiplier,
             fadeDuration)

struct SpriteState {
    // A null sprite here or below shows the graphic's normal sprite for that state.
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};
KELVO_RECORD(SpriteState, highlightedSprite, pressedSprite, selectedSprite, disabledSprite)

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    // If left empty, Awake takes a Graphic from the same object; with none found, states are
    // tracked but not drawn.
    ObjectRef<Graphic> targetGraphic;
    ColorBlock colors;
    SpriteState spriteState;

    // Interactable itself and allowed by the canvas groups above.
    bool IsInteractable() const;
    // Worked out from the flags at each call, so it can be ahead of shown_ until the next Update.
    SelectionState currentSelectionState() const;
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void Awake() override;
    // Overrides of these must call the base: OnEnable forces a fresh instant transition, and
    // OnDisable drops the input flags.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool isPointerDown() const { return pointerDown_; }

private:
    void DoStateTransition(SelectionState state, bool instant);

    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    SelectionState shown_ = SelectionState::Normal;
    // Set once in Awake and null if the target graphic is not an Image.
    std::shared_ptr<Sprite> normalSprite_;
    // False from enabling until the first transition, which is therefore instant.
    bool shownOnce_ = false;
};

// A string that matches no entry reads as the first one, None.
NLOHMANN_JSON_SERIALIZE_ENUM(Selectable::Transition, {{Selectable::Transition::None, "None"},
                                                      {Selectable::Transition::ColorTint, "ColorTint"},
                                                      {Selectable::Transition::SpriteSwap, "SpriteSwap"}})

} // namespace Kelvo
