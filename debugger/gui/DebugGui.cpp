/*
 * Draws the debugger windows' labels, buttons, tabs, boxes and scroll regions through ImGui calls.
 * The helpers that take rich text strip its tags, note the plain text on the live ImGuiLayer, and
 * then draw either coloured runs or a widget in a single colour. Nothing is remembered here
 * between passes: selections and values come in as arguments and go back as results or through
 * references. Callers need an open ImGui window and must balance each Begin with its End and each
 * PushId with a PopId.
 */
#include "debugger/gui/DebugGui.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "debugger/gui/ImGuiLayer.h"
#include "debugger/gui/RichText.h"

namespace Debugger::Gui {
namespace {

ImU32 ToU32(const RichColor& c) { return IM_COL32(c.r, c.g, c.b, c.a); }

RichColor TextColor() {
    const ImVec4 c = ImGui::GetStyle().Colors[ImGuiCol_Text];
    return {static_cast<std::uint8_t>(c.x * 255), static_cast<std::uint8_t>(c.y * 255),
            static_cast<std::uint8_t>(c.z * 255), static_cast<std::uint8_t>(c.w * 255)};
}

// Draws the runs on one line at the cursor; bold is drawn twice, a pixel apart.
void DrawRuns(const std::vector<RichRun>& runs) {
    // The group makes the runs a single item, so a later SameLine or item rectangle refers to the
    // whole line and not to its last run.
    ImGui::BeginGroup();
    bool first = true;
    for (const RichRun& run : runs) {
        // Spacing 0 makes the runs touch, since a tag can change the colour in the middle of a
        // word.
        if (!first) ImGui::SameLine(0, 0);
        first = false;
        const ImVec2 at = ImGui::GetCursorScreenPos();
        if (run.bold) ImGui::GetWindowDrawList()->AddText(ImVec2(at.x + 1, at.y), ToU32(run.color), run.text.c_str());
        ImGui::PushStyleColor(ImGuiCol_Text, ToU32(run.color));
        ImGui::TextUnformatted(run.text.c_str());
        ImGui::PopStyleColor();
    }
    // Without runs an empty text is still drawn, so the line keeps its height.
    if (runs.empty()) ImGui::TextUnformatted("");
    ImGui::EndGroup();
}

} // namespace

void Label(std::string_view richText) {
    ImGuiLayer::NoteText(RichText::Strip(richText));
    DrawRuns(RichText::Parse(richText, TextColor()));
}

void WrappedLabel(std::string_view text) {
    const std::string plain = RichText::Strip(text);
    ImGuiLayer::NoteText(plain);
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted(plain.c_str());
    ImGui::PopTextWrapPos();
}

bool Button(std::string_view richText, float width, float height) {
    // A button shows its text in the first colour its tags give.
    const std::vector<RichRun> runs = RichText::Parse(richText, TextColor());
    const std::string plain = RichText::Strip(richText);
    // What follows "##" is the button's id, not its text.
    ImGuiLayer::NoteText(plain.substr(0, plain.find("##")));
    // Push and pop test the same unchanged vector, which keeps ImGui's colour stack balanced when
    // the text yields no runs.
    if (!runs.empty()) ImGui::PushStyleColor(ImGuiCol_Text, ToU32(runs.front().color));
    const bool pressed = ImGui::Button(plain.c_str(), ImVec2(width, height));
    if (!runs.empty()) ImGui::PopStyleColor();
    return pressed;
}

void PushId(int id) { ImGui::PushID(id); }
void PopId() { ImGui::PopID(); }

bool SelectableRow(const char* id, std::string_view richText, bool selected) {
    ImGuiLayer::NoteText(RichText::Strip(richText));
    const ImVec2 at = ImGui::GetCursorPos();
    // The highlight comes first, then the cursor goes back and the runs are drawn over it. ImGui
    // shows the part of a label before "##", so an id that should stay invisible has to begin with
    // "##".
    const bool clicked = ImGui::Selectable(id, selected, ImGuiSelectableFlags_AllowItemOverlap);
    ImGui::SetCursorPos(at);
    DrawRuns(RichText::Parse(richText, TextColor()));
    return clicked;
}

bool RepeatButton(std::string_view text, float width, float height) {
    ImGui::PushButtonRepeat(true);
    const bool pressed = Button(text, width, height);
    ImGui::PopButtonRepeat();
    return pressed && ImGui::IsItemActive();
}

bool Toggle(std::string_view text, bool& value) {
    const std::string plain = RichText::Strip(text);
    ImGuiLayer::NoteText(plain);
    return ImGui::Checkbox(plain.c_str(), &value);
}

int Toolbar(const std::vector<std::string>& tabs, int selected, float height) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    int result = selected;
    // The vector's address separates the tabs of two toolbars. It must be the same vector on every
    // pass: a click spans several passes, and ImGui matches press and release by id.
    ImGui::PushID(&tabs);
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        const std::string plain = RichText::Strip(tabs[i]);
        ImGuiLayer::NoteText(plain);
        const float width = ImGui::CalcTextSize(plain.c_str()).x + style.FramePadding.x * 4;
        if (i > 0) {
            // The tab stays on the row only if it ends before the right edge. With the last tab
            // ending at 300, spacing 8 and width 100, next is 408: it fits when right is 420 and
            // wraps when right is 400.
            const float next = ImGui::GetItemRectMax().x + style.ItemSpacing.x + width;
            if (next < right) ImGui::SameLine();
        }
        // Compares with the incoming selection, so a click in this pass is highlighted from the
        // next one on.
        const bool on = i == selected;
        ImGui::PushStyleColor(ImGuiCol_Button, style.Colors[on ? ImGuiCol_ButtonActive : ImGuiCol_FrameBg]);
        ImGui::PushID(i);
        if (ImGui::Button(plain.c_str(), ImVec2(width, height))) result = i;
        ImGui::PopID();
        ImGui::PopStyleColor();
    }
    ImGui::PopID();
    return result;
}

void BeginBox() {
    ImGui::BeginGroup();
    ImGui::Indent(6);
}

// The group has to be closed first: it then is the last item, and its rectangle is what the frame
// is drawn around. The frame reaches the content's right edge, or further if the items are wider.
// The unindent must equal BeginBox's indent, or later items shift sideways.
void EndBox() {
    ImGui::Unindent(6);
    ImGui::EndGroup();
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    ImGui::GetWindowDrawList()->AddRect(ImVec2(min.x - 2, min.y - 2), ImVec2(std::max(max.x, right), max.y + 2),
                                        ImGui::GetColorU32(ImGuiCol_Border), 4);
    ImGui::Dummy(ImVec2(0, 4));
}

void SameLine(float spacing) { ImGui::SameLine(0, spacing); }

void Space(float pixels) { ImGui::Dummy(ImVec2(pixels, pixels)); }

void Cell(std::string_view richText, float width) {
    const float start = ImGui::GetCursorPosX();
    Label(richText);
    // The offset is taken from the cell's start and not from the label's end, so columns line up
    // whatever the length of their texts.
    ImGui::SameLine(start + width);
}

bool TextField(const char* id, std::string& text) {
    // A negative width is measured from the right edge, so the field fills the rest of the line.
    ImGui::SetNextItemWidth(-1);
    return ImGui::InputText(id, &text);
}

void BeginScroll(const char* id, float height, bool follow) {
    // The rest of the window, but never under half of it: where rows of tabs
    // fill the window (a large scale), the window scrolls to the content.
    if (height <= 0) height = std::max(ImGui::GetContentRegionAvail().y, ImGui::GetWindowHeight() * 0.5f);
    // The result is ignored because ImGui wants EndChild even when the region is clipped away.
    ImGui::BeginChild(id, ImVec2(0, height), false, ImGuiWindowFlags_HorizontalScrollbar);
    if (follow) ImGui::SetScrollHereY(1.0f);
}

void EndScroll() { ImGui::EndChild(); }

float Slider(const char* id, float value, float minimum, float maximum, float width) {
    ImGui::SetNextItemWidth(width);
    ImGui::SliderFloat(id, &value, minimum, maximum, "%.2f");
    return value;
}

int SelectionGrid(const std::vector<std::string>& choices, int selected, int columns) {
    int result = selected;
    for (int i = 0; i < static_cast<int>(choices.size()); ++i) {
        // A new row starts at each multiple of columns: with 3 columns, at items 0, 3 and 6. As
        // the divisor, columns must not be 0.
        if (i % columns != 0) ImGui::SameLine();
        ImGuiLayer::NoteText(choices[i]);
        // The index as id keeps choices with equal texts apart.
        ImGui::PushID(i);
        if (ImGui::Selectable(choices[i].c_str(), i == selected, 0, ImVec2(180, 0))) result = i;
        ImGui::PopID();
    }
    return result;
}

} // namespace Debugger::Gui
