#pragma once
// DebugGui — the few drawing calls the debugger's windows are written in
// (labels, buttons, toggles, toolbars, boxed groups, rows), over Dear ImGui.
// Texts may carry the rich-text tags of RichText; every text drawn is noted
// for ImGuiLayer::IsTextShown. Sizes are in window pixels; 0 means "as wide
// (or high) as the content".
#include <string>
#include <string_view>
#include <vector>

namespace Debugger::Gui {

void Label(std::string_view richText);
// A label that wraps at the window's edge (long messages, stack traces).
void WrappedLabel(std::string_view text);
bool Button(std::string_view richText, float width = 0, float height = 0);
// Items drawn between the two are told apart by `id` from items of the same
// caption drawn under another one.
void PushId(int id);
void PopId();
// A full-width row that can be selected, showing rich text; true when clicked.
bool SelectableRow(const char* id, std::string_view richText, bool selected);
// Fires every frame while held.
bool RepeatButton(std::string_view text, float width = 0, float height = 0);
// True when the value changed.
bool Toggle(std::string_view text, bool& value);
// A row of tabs, wrapping onto more rows when wide; the tab selected after
// this pass (a click changes it).
int Toolbar(const std::vector<std::string>& tabs, int selected, float height);
// A framed vertical group.
void BeginBox();
void EndBox();
void SameLine(float spacing = -1);
void Space(float pixels);
// A label in a column of the given width, then the next item beside it.
void Cell(std::string_view richText, float width);
// True when the text changed.
bool TextField(const char* id, std::string& text);
// A scrolling region `height` high (0: the rest of the window).
void BeginScroll(const char* id, float height = 0, bool follow = false);
void EndScroll();
// Float slider; the value after this pass.
float Slider(const char* id, float value, float minimum, float maximum, float width);
// A grid of choices, `columns` per row; the choice after this pass.
int SelectionGrid(const std::vector<std::string>& choices, int selected, int columns);

} // namespace Debugger::Gui
