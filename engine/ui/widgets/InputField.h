#pragma once
// Kelvo::InputField — an editable single line shown through a Text. A click
// focuses it; while focused the keys type (letters, digits, space; Backspace
// deletes), Return ends the edit (onEndEdit), and the caret blinks. Text
// input from elsewhere (an on-screen keyboard, IME) arrives through
// AppendText. The placeholder shows while the text is empty. Password fields
// show one '*' per character. Rich-text tags typed in are shown as typed.
#include <string>

#include "engine/ui/events/UIEvent.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Selectable.h"

namespace Kelvo {

class InputField final : public Selectable,
                         public IPointerClickHandler,
                         public IUpdateSelectedHandler,
                         public ISubmitHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

    ObjectRef<Text> textComponent;
    ObjectRef<Graphic> placeholder;
    int characterLimit = 0; // 0: none; counted in characters, not bytes
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    float caretBlinkRate = 0.85f; // blinks per second
    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Types the characters the content type allows, up to the limit.
    void AppendText(const std::string& typed);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    friend void to_json(Json& json, const InputField& field);
    friend void from_json(const Json& json, InputField& field);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // Whether c may follow current (a minus leads, one decimal point).
    bool Accepts(char32_t c, const std::string& current) const;
    void Backspace();
    void ShowText();

    std::string text_;
    bool focused_ = false;
    std::string shown_;
};

NLOHMANN_JSON_SERIALIZE_ENUM(InputField::ContentType, {{InputField::ContentType::Standard, "Standard"},
                                                       {InputField::ContentType::IntegerNumber, "IntegerNumber"},
                                                       {InputField::ContentType::DecimalNumber, "DecimalNumber"},
                                                       {InputField::ContentType::Alphanumeric, "Alphanumeric"},
                                                       {InputField::ContentType::Password, "Password"}})

} // namespace Kelvo
