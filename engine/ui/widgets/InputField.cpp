/*
 * Edits a string held in text_ and mirrors it to a Text component. Typed keys arrive in
 * OnUpdateSelected while the field is focused and pass through AppendText; setText replaces the
 * whole string. Both filter each character with Accepts and raise onValueChanged only if the
 * string really changed. ShowText is the one place that derives what is displayed, from the text,
 * content type, focus and caret, so each change of those ends in a call to it. Focus starts in
 * ActivateInputField and ends in DeactivateInputField, which raises onEndEdit.
 */
#include "engine/ui/widgets/InputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"

namespace Kelvo {

void InputField::Start() {
    // Typed text is shown literally: a "<color>" typed in is not a tag.
    if (Text* shown = textComponent.get()) shown->supportRichText = false;
    // Puts text that was loaded from JSON on screen and settles the placeholder before the first
    // edit.
    ShowText();
}

// Builds the new text one character at a time, judging each against what was accepted so far:
// "1.2.3" in a DecimalNumber field becomes "1.23". Characters that are refused don't count towards
// the limit. readOnly is not consulted, as it holds back typing and not code.
void InputField::setText(const std::string& text) {
    std::string accepted;
    for (const DecodedChar& c : DecodeUtf8(text)) {
        if (characterLimit > 0 && static_cast<int>(DecodeUtf8(accepted).size()) >= characterLimit) break;
        if (Accepts(c.codepoint, accepted)) AppendUtf8(accepted, c.codepoint);
    }
    if (accepted == text_) return;
    text_ = std::move(accepted);
    ShowText();
    onValueChanged.Invoke(text_);
}

bool InputField::Accepts(char32_t c, const std::string& current) const {
    // Control characters, among them tab and newline, are refused for all content types, which
    // keeps the field to a single line.
    if (c < 0x20 || c == 0x7F) return false;
    switch (contentType) {
    case ContentType::Standard:
    case ContentType::Password:
        return true;
    case ContentType::IntegerNumber:
        // A minus is taken only while nothing precedes it, so "-5" passes and "5-" keeps just the
        // 5.
        return (c >= '0' && c <= '9') || (c == '-' && current.empty());
    case ContentType::DecimalNumber:
        return (c >= '0' && c <= '9') || (c == '-' && current.empty()) ||
               (c == '.' && current.find('.') == std::string::npos);
    case ContentType::Alphanumeric:
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return false;
}

void InputField::AppendText(const std::string& typed) {
    if (readOnly) return;
    // The limit counts characters, so the UTF-8 text is decoded once here and the count is kept up
    // by hand in the loop.
    int count = static_cast<int>(DecodeUtf8(text_).size());
    const std::string before = text_;
    for (const DecodedChar& c : DecodeUtf8(typed)) {
        if (characterLimit > 0 && count >= characterLimit) break;
        // A refused character is skipped, not a reason to stop: "1a2" typed into an IntegerNumber
        // field adds "12".
        if (!Accepts(c.codepoint, text_)) continue;
        AppendUtf8(text_, c.codepoint);
        ++count;
    }
    if (text_ == before) return;
    ShowText();
    onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
    if (readOnly || text_.empty()) return;
    const std::vector<DecodedChar> chars = DecodeUtf8(text_);
    // Cuts at the byte where the last character starts, so a multi-byte one goes as a whole: "aé"
    // is three bytes, the é starts at offset 1, and "a" remains.
    text_.erase(chars.back().offset);
    ShowText();
    onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    Select();
    ShowText();
}

// focused_ is cleared before the event is raised, so a listener that calls this again, or a
// deselect after Return, finds nothing to do and onEndEdit comes once per edit.
void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    ShowText();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (!focused_) ActivateInputField();
}

// Losing the selection ends the edit just as Return does, with the text kept.
void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!focused_) return;
    eventData.Use();
    // Return ends the edit and skips other keys pressed in the same frame.
    if (Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    std::string typed;
    // Turns a key into a character by its distance from A, which relies on the letters being
    // consecutive in KeyCode; the digits below rely on the same. With shift held, the key two
    // after A gives 'C'. Shift has no effect on digits.
    for (int key = static_cast<int>(KeyCode::A); key <= static_cast<int>(KeyCode::Z); ++key) {
        if (Input::GetKeyDown(static_cast<KeyCode>(key))) typed += static_cast<char>((shift ? 'A' : 'a') + (key - static_cast<int>(KeyCode::A)));
    }
    for (int key = static_cast<int>(KeyCode::Alpha0); key <= static_cast<int>(KeyCode::Alpha9); ++key) {
        if (Input::GetKeyDown(static_cast<KeyCode>(key))) typed += static_cast<char>('0' + (key - static_cast<int>(KeyCode::Alpha0)));
    }
    if (Input::GetKeyDown(KeyCode::Space)) typed += ' ';
    // One AppendText call for the whole frame means at most one onValueChanged for all keys typed
    // in it.
    if (!typed.empty()) AppendText(typed);
}

void InputField::LateUpdate() {
    if (focused_) ShowText(); // the caret blinks
}

void InputField::ShowText() {
    std::string shown;
    // One star per decoded character, not per byte, so the mask is as long as the text the user
    // sees themselves typing.
    if (contentType == ContentType::Password) shown.assign(DecodeUtf8(text_).size(), '*');
    else shown = text_;
    const double phase = Time::unscaledTime() * caretBlinkRate;
    // The caret shows in the first half of each blink cycle: at a rate of 0.85 a cycle lasts about
    // 1.18 s, with the caret visible for about 0.59 s. A rate of 0 or less keeps it steady.
    // Unscaled time keeps it blinking when the game's time scale is 0.
    if (focused_ && (caretBlinkRate <= 0 || phase - std::floor(phase) < 0.5)) shown += "|";
    // LateUpdate calls this every frame while focused, so the Text is written only when the string
    // differs from the last one shown.
    if (Text* target = textComponent.get(); target && shown != shown_) target->text = shown;
    shown_ = shown;
    // The placeholder gives way as soon as the field is focused, even before anything is typed.
    if (Graphic* hint = placeholder.get()) hint->setEnabled(text_.empty() && !focused_);
}

void to_json(Json& json, const InputField& f) {
    json = Json{{"interactable", f.interactable},   {"transition", f.transition},   {"targetGraphic", f.targetGraphic},
                {"colors", f.colors},               {"textComponent", f.textComponent}, {"placeholder", f.placeholder},
                {"text", f.text_},                  {"characterLimit", f.characterLimit}, {"contentType", f.contentType},
                {"readOnly", f.readOnly},           {"caretBlinkRate", f.caretBlinkRate},
                {"onValueChanged", f.onValueChanged}, {"onEndEdit", f.onEndEdit}};
}

// Fills text_ directly, so loading raises no onValueChanged; focus is not part of the record.
void from_json(const Json& json, InputField& f) {
    RecordField::RequireObject(json);
    RecordField::Read(json, "interactable", f.interactable);
    RecordField::Read(json, "transition", f.transition);
    RecordField::Read(json, "targetGraphic", f.targetGraphic);
    RecordField::Read(json, "colors", f.colors);
    RecordField::Read(json, "textComponent", f.textComponent);
    RecordField::Read(json, "placeholder", f.placeholder);
    RecordField::Read(json, "text", f.text_);
    RecordField::Read(json, "characterLimit", f.characterLimit);
    RecordField::Read(json, "contentType", f.contentType);
    RecordField::Read(json, "readOnly", f.readOnly);
    RecordField::Read(json, "caretBlinkRate", f.caretBlinkRate);
    RecordField::Read(json, "onValueChanged", f.onValueChanged);
    RecordField::Read(json, "onEndEdit", f.onEndEdit);
}

} // namespace Kelvo
