/*
 * Keeps one level of the window tree as an ordered list of names and windows, where a child may
 * itself be a group. Path calls split off the first name, then either act on this list or hand the
 * rest to the child group, so each level handles only its own part. Enter, leave and update go
 * down the selected child alone, while shutdown reaches every child. A change to the list has to
 * be followed by a rebuild of the names, because the toolbar's index over those names is used as
 * an index into the list.
 */
#include "debugger/DebuggerWindowGroup.h"

#include "framework/core/FrameworkException.h"

namespace Debugger {
namespace {

// The group part and the rest, or nothing when the path names a direct child.
struct Split {
    bool nested = false;
    std::string head;
    std::string rest;
};

// Cuts at the first slash only: "Profiler/Memory/Mesh" gives head "Profiler" and rest
// "Memory/Mesh". A nested result therefore has a rest that is not empty, and the recursive calls
// never receive the empty path they refuse.
Split SplitPath(const std::string& path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos || slash + 1 == path.size()) return {false, path, {}};
    return {true, path.substr(0, slash), path.substr(slash + 1)};
}

} // namespace

void DebuggerWindowGroup::Shutdown() {
    for (auto& [name, window] : m_DebuggerWindows) window->Shutdown();
    m_DebuggerWindows.clear();
    RefreshNames();
}

void DebuggerWindowGroup::OnEnter() {
    if (IDebuggerWindow* selected = SelectedWindow()) selected->OnEnter();
}

void DebuggerWindowGroup::OnLeave() {
    if (IDebuggerWindow* selected = SelectedWindow()) selected->OnLeave();
}

void DebuggerWindowGroup::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    if (IDebuggerWindow* selected = SelectedWindow()) selected->OnUpdate(elapseSeconds, realElapseSeconds);
}

IDebuggerWindow* DebuggerWindowGroup::SelectedWindow() const {
    // The index setter takes any number, so the range is checked here. An empty group with its
    // initial index 0 answers null, and enter, leave and update then do nothing.
    if (m_SelectedIndex < 0 || m_SelectedIndex >= DebuggerWindowCount()) return nullptr;
    return m_DebuggerWindows[m_SelectedIndex].second.get();
}

int DebuggerWindowGroup::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < m_DebuggerWindows.size(); ++i)
        if (m_DebuggerWindows[i].first == name) return static_cast<int>(i);
    return -1;
}

DebuggerWindowGroup* DebuggerWindowGroup::ChildGroup(const std::string& name) const {
    const int index = IndexOf(name);
    // The cast gives null for a child that is a plain window, so callers treat a missing name and
    // a window that is no group alike.
    return index < 0 ? nullptr : dynamic_cast<DebuggerWindowGroup*>(m_DebuggerWindows[index].second.get());
}

void DebuggerWindowGroup::RefreshNames() {
    m_DebuggerWindowNames.clear();
    for (const auto& [name, window] : m_DebuggerWindows) m_DebuggerWindowNames.push_back(name);
}

IDebuggerWindow* DebuggerWindowGroup::GetDebuggerWindow(const std::string& path) const {
    if (path.empty()) return nullptr;
    const Split split = SplitPath(path);
    if (!split.nested) {
        const int index = IndexOf(path);
        return index < 0 ? nullptr : m_DebuggerWindows[index].second.get();
    }
    const DebuggerWindowGroup* group = ChildGroup(split.head);
    return group ? group->GetDebuggerWindow(split.rest) : nullptr;
}

void DebuggerWindowGroup::RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> window) {
    if (path.empty()) throw Framework::FrameworkException("Path is invalid.");
    const Split split = SplitPath(path);
    if (!split.nested) {
        if (IndexOf(path) >= 0) throw Framework::FrameworkException("Debugger window has been registered.");
        m_DebuggerWindows.emplace_back(path, std::move(window));
        RefreshNames();
        return;
    }
    // Missing groups are created on the way down. A group made here starts empty, so the rest of
    // the path cannot clash inside it; a refusal can only come from entries that were already
    // there.
    if (IndexOf(split.head) < 0) {
        m_DebuggerWindows.emplace_back(split.head, std::make_shared<DebuggerWindowGroup>());
        RefreshNames();
    }
    DebuggerWindowGroup* group = ChildGroup(split.head);
    if (!group)
        throw Framework::FrameworkException(
            "Debugger window has been registered, can not create debugger window group.");
    group->RegisterDebuggerWindow(split.rest, std::move(window));
}

bool DebuggerWindowGroup::UnregisterDebuggerWindow(const std::string& path) {
    if (path.empty()) return false;
    const Split split = SplitPath(path);
    if (!split.nested) {
        const int index = IndexOf(path);
        if (index < 0) return false;
        // This copy keeps the window alive after the erase drops the list's reference, so Shutdown
        // still has an object to run on. When the path names a group, its Shutdown takes the whole
        // subtree down.
        const std::shared_ptr<IDebuggerWindow> window = m_DebuggerWindows[index].second;
        m_DebuggerWindows.erase(m_DebuggerWindows.begin() + index);
        window->Shutdown();
        RefreshNames();
        return true;
    }
    DebuggerWindowGroup* group = ChildGroup(split.head);
    return group && group->UnregisterDebuggerWindow(split.rest);
}

bool DebuggerWindowGroup::SelectDebuggerWindow(const std::string& path) {
    if (path.empty()) return false;
    const Split split = SplitPath(path);
    if (!split.nested) {
        const int index = IndexOf(path);
        if (index < 0) return false;
        m_SelectedIndex = index;
        return true;
    }
    DebuggerWindowGroup* group = ChildGroup(split.head);
    if (!group) return false;
    // ChildGroup has just found this name, so the index cannot be -1.
    m_SelectedIndex = IndexOf(split.head);
    return group->SelectDebuggerWindow(split.rest);
}

} // namespace Debugger
