#pragma once
// Kelvo::Dropdown — a caption showing the chosen option; a click opens a
// list of the options over everything else (its own sorting canvas), a click
// on an option chooses it (onValueChanged) and closes the list, a click
// anywhere else only closes it.
#include <string>
#include <vector>

#include "engine/ui/events/UIEvent.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Selectable.h"

namespace Kelvo {

struct DropdownOption {
    std::string text;
};
KELVO_RECORD(DropdownOption, text)

class Dropdown final : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    ObjectRef<Text> captionText;
    std::vector<DropdownOption> options;
    float itemHeight = 56;
    int sortingOrder = 30000; // of the open list
    UIEvent<int> onValueChanged;

    int value() const { return value_; }
    void setValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.alive(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

    friend void to_json(Json& json, const Dropdown& dropdown);
    friend void from_json(const Json& json, Dropdown& dropdown);

protected:
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

private:
    void Set(int value, bool notify);

    int value_ = 0;
    ObjectRef<SceneObject> list_;
    ObjectRef<SceneObject> blocker_;
};

} // namespace Kelvo
