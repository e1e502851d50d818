// The debugger's window tree: registering by path (groups made on the way),
// the exact error texts, lookups, selection along a path, unregistering, and
// which windows the manager's update reaches.
#include "framework/core/FrameworkException.h"
#include "debugger/DebuggerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Debugger;

// Writes every hook it receives into a shared journal.
class JournalWindow : public IDebuggerWindow {
public:
    // Keeps a reference to the journal, not a copy, so the journal must outlive each window that
    // writes to it.
    JournalWindow(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
    // Notes the number of arguments too, so "system:init1" shows that the one value given at
    // registration arrived.
    void Initialize(const WindowArgs& args) override { Note("init" + std::to_string(args.size())); }
    void Shutdown() override { Note("shutdown"); }
    void OnEnter() override { Note("enter"); }
    void OnLeave() override { Note("leave"); }
    void OnUpdate(float, float) override { Note("update"); }
    void OnDraw() override { Note("draw"); }

private:
    void Note(const std::string& what) { journal_.push_back(name_ + ":" + what); }
    std::string name_;
    std::vector<std::string>& journal_;
};

// googletest builds a new fixture for each test, so both the tree and the journal start empty and
// no selection carries over.
class WindowTree : public testing::Test {
protected:
    std::shared_ptr<JournalWindow> Window(const std::string& name) {
        return std::make_shared<JournalWindow>(name, journal);
    }
    // Turns the thrown error into its text so that a table of cases can compare it. Success gives
    // an empty string, which matches none of the expected texts; an exception of another type
    // passes through and fails the test.
    std::string RegisterError(const std::string& path, std::shared_ptr<IDebuggerWindow> window) {
        try {
            manager.RegisterDebuggerWindow(path, std::move(window), {});
        } catch (const Framework::FrameworkException& error) {
            return error.what();
        }
        return "";
    }
    // Declared before the manager and therefore destroyed after it, so windows the manager still
    // holds never refer to a dead journal.
    std::vector<std::string> journal;
    DebuggerManager manager;
};

TEST_F(WindowTree, PathsMakeGroupsInRegistrationOrder) {
    // The group "Information" does not exist yet and is made by this call. The next one finds it
    // and adds to it, which is why the root lists the name once, at the place of its first use.
    manager.RegisterDebuggerWindow("Information/System", Window("system"), {Framework::AnyValue(1)});
    manager.RegisterDebuggerWindow("Information/Screen", Window("screen"), {});
    manager.RegisterDebuggerWindow("Log", Window("log"), {});
    // A name ending in "/" is a window of that name, not a group.
    manager.RegisterDebuggerWindow("Tail/", Window("tail"), {});

    IDebuggerWindowGroup& root = manager.DebuggerWindowRoot();
    EXPECT_EQ(root.GetDebuggerWindowNames(), (std::vector<std::string>{"Information", "Log", "Tail/"}));
    // The lookup returns the common window interface; the cast tells a group from a plain window
    // and gives null for the latter, as for "Tail/" below.
    auto* information = dynamic_cast<IDebuggerWindowGroup*>(root.GetDebuggerWindow("Information"));
    ASSERT_NE(information, nullptr);
    EXPECT_EQ(information->GetDebuggerWindowNames(), (std::vector<std::string>{"System", "Screen"}));
    EXPECT_EQ(dynamic_cast<IDebuggerWindowGroup*>(root.GetDebuggerWindow("Tail/")), nullptr);
    // Each window is initialised once, with its registration's arguments.
    EXPECT_EQ(journal, (std::vector<std::string>{"system:init1", "screen:init0", "log:init0", "tail:init0"}));
    // A group that never had a window gives an empty list of names.
    EXPECT_TRUE(DebuggerWindowGroup().GetDebuggerWindowNames().empty());
}

TEST_F(WindowTree, RegistrationErrorsLeaveTheTreeAlone) {
    manager.RegisterDebuggerWindow("Log", Window("log"), {});
    manager.RegisterDebuggerWindow("Information/System", Window("system"), {});
    // Drops the two initialisation notes, so whatever is in the journal afterwards came from a
    // failed registration.
    journal.clear();
    struct Case {
        const char* path;
        bool withWindow;
        const char* error;
    };
    const Case cases[] = {
        {"", true, "Path is invalid."},
        {"Other", false, "Debugger window is invalid."},
        {"Log", true, "Debugger window has been registered."},
        {"Information/System", true, "Debugger window has been registered."},
        // A two-name path first, then its first name alone.
        {"Information", true, "Debugger window has been registered."},
        // A single name, then a path that uses it as its group.
        {"Log/Detail", true, "Debugger window has been registered, can not create debugger window group."},
    };
    // All cases run against the same tree without a reset. If one of them left a window or a
    // half-made group behind, the name list at the end would show it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(RegisterError(c.path, c.withWindow ? Window("new") : nullptr), c.error);
    }
    EXPECT_TRUE(journal.empty()); // no window of a failed registration is initialised
    EXPECT_EQ(manager.DebuggerWindowRoot().GetDebuggerWindowNames(), (std::vector<std::string>{"Log", "Information"}));
}

TEST_F(WindowTree, LookupsAndSelectionFollowThePath) {
    manager.RegisterDebuggerWindow("Log", Window("log"), {});
    manager.RegisterDebuggerWindow("Information/System", Window("system"), {});
    manager.RegisterDebuggerWindow("Information/Input/Summary", Window("summary"), {});
    manager.RegisterDebuggerWindow("Information/Input/Touch", Window("touch"), {});
    IDebuggerWindowGroup& root = manager.DebuggerWindowRoot();
    auto* information = dynamic_cast<IDebuggerWindowGroup*>(root.GetDebuggerWindow("Information"));
    auto* input = dynamic_cast<IDebuggerWindowGroup*>(root.GetDebuggerWindow("Information/Input"));
    // Both pointers are used below, so a failed lookup has to end the test here.
    ASSERT_TRUE(information && input);

    EXPECT_NE(manager.GetDebuggerWindow("Information/Input/Touch"), nullptr);
    // Names are case-sensitive, hence the small "information". "Log/Detail" tries to go through a
    // window that is not a group. Each miss gives null, not an exception.
    for (const char* missing : {"", "information/System", "Log/Detail", "Information/Nothing", "Nothing/System"}) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(manager.GetDebuggerWindow(missing), nullptr);
    }

    // One call sets the index on each level: Information is second in the root, Input second in
    // Information, and Touch second in Input, so all three read 1.
    EXPECT_TRUE(manager.SelectDebuggerWindow("Information/Input/Touch"));
    EXPECT_EQ(root.SelectedIndex(), 1);
    EXPECT_EQ(information->SelectedIndex(), 1);
    EXPECT_EQ(input->SelectedIndex(), 1);
    // The four notes are the initialisations from the registrations above.
    EXPECT_TRUE(journal.size() == 4); // selecting enters and leaves nothing

    // A later name missing: the selections made on the way stay.
    EXPECT_TRUE(manager.SelectDebuggerWindow("Log"));
    // "Information" is found and selected, moving the root from 0 to 1, before "Nothing" fails. A
    // false result therefore does not mean that the selection is unchanged.
    EXPECT_FALSE(manager.SelectDebuggerWindow("Information/Nothing"));
    EXPECT_EQ(root.SelectedIndex(), 1);
    EXPECT_FALSE(manager.SelectDebuggerWindow(""));
    EXPECT_FALSE(manager.SelectDebuggerWindow("Log/Detail"));
}

TEST_F(WindowTree, UnregisteringShutsDownAndCanLeaveNothingSelected) {
    manager.RegisterDebuggerWindow("Log", Window("log"), {});
    manager.RegisterDebuggerWindow("Information/System", Window("system"), {});
    manager.RegisterDebuggerWindow("Last", Window("last"), {});
    journal.clear();
    // An absent name, a path through a plain window and an empty path are refused with false, and
    // no window gets a hook call.
    EXPECT_FALSE(manager.UnregisterDebuggerWindow("Nothing"));
    EXPECT_FALSE(manager.UnregisterDebuggerWindow("Log/Detail"));
    EXPECT_FALSE(manager.UnregisterDebuggerWindow(""));
    EXPECT_TRUE(journal.empty());

    IDebuggerWindowGroup& root = manager.DebuggerWindowRoot();
    // "Last" is third, so the root's index is 2 before the window goes.
    ASSERT_TRUE(manager.SelectDebuggerWindow("Last"));
    EXPECT_TRUE(manager.UnregisterDebuggerWindow("Last"));
    // The removed window was the selected one, yet it gets its shutdown without a leave.
    EXPECT_EQ(journal, (std::vector<std::string>{"last:shutdown"}));
    // Removal does not move the index. With two windows left, 2 lies past the end, and the
    // selected window must then be null instead of an element out of range.
    EXPECT_EQ(root.SelectedIndex(), 2); // now equal to the count
    EXPECT_EQ(root.SelectedWindow(), nullptr);

    journal.clear();
    // Goes through the tree in registration order and into the groups. "Last" is not shut down a
    // second time, as it is no longer in the tree.
    manager.Shutdown();
    EXPECT_EQ(journal, (std::vector<std::string>{"log:shutdown", "system:shutdown"}));
    EXPECT_EQ(root.DebuggerWindowCount(), 0);
    EXPECT_FALSE(manager.ActiveWindow());
}

TEST_F(WindowTree, UpdateReachesTheSelectedPathOnlyWhileActive) {
    manager.RegisterDebuggerWindow("Log", Window("log"), {});
    manager.RegisterDebuggerWindow("Information/System", Window("system"), {});
    manager.RegisterDebuggerWindow("Information/Screen", Window("screen"), {});
    // Selecting while the debugger is inactive is allowed and is remembered for the update after
    // activation.
    ASSERT_TRUE(manager.SelectDebuggerWindow("Information/Screen"));
    journal.clear();
    // The manager starts inactive, so this update reaches no window at all.
    manager.Update(0.02f, 0.02f);
    EXPECT_TRUE(journal.empty());
    manager.ActiveWindow(true);
    manager.Update(0.02f, 0.02f);
    // Neither "log" nor the sibling "system" is updated, and switching the manager to active by
    // itself noted no enter.
    EXPECT_EQ(journal, (std::vector<std::string>{"screen:update"}));
}

} // namespace
