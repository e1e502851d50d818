#pragma once
// A data folder of its own with an empty settings store, for the windows
// that keep their settings there; the folder and the path go with it.
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "tests/support/TempFolder.h"

namespace DebuggerTesting {

class EmptySettings {
public:
    EmptySettings() {
        Kelvo::Paths::SetPersistentDataPath(folder.path());
        Kelvo::Prefs::Reload();
        Kelvo::Prefs::DeleteAll();
    }
    ~EmptySettings() { Kelvo::Paths::Reset(); }
    EmptySettings(const EmptySettings&) = delete;
    EmptySettings& operator=(const EmptySettings&) = delete;

    const std::string& path() const { return folder.path(); }

private:
    Testing::TempFolder folder{"debugger-settings"};
};

} // namespace DebuggerTesting
