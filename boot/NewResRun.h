#pragma once
// NewResRun — a run on the new loader, chosen with "--new-res [CDN]": it
// sets AppSetting::UseNewRes, points the new loader's package at the game's
// new-CDN base from the phone's CDN domains, or at the CDN named on the
// command line (a development run), in host mode (offline when neither has
// a host), and connects the loads that go by name
// (configuration tables, effect templates) to it. Start-up then brings the
// package up to the CDN's newest version before it reads the tables, with
// the loading tip up while the files come.
#include "framework/core/AnyValue.h"

#include <functional>
#include <string>
#include <vector>

namespace Framework {

class NewResRun {
public:
    // Takes "--new-res" (and the address after it, if any) out of the arguments.
    static void TakeOption(std::vector<std::string>& arguments);
    // The play mode and team the new loader's module is initialised with.
    static EventArgs ModuleArgs();
    // Brings the package to the newest version and then calls done, exactly once.
    static void Patch(std::function<void()> done);

private:
    static void Install(const std::string& cdn);
    static bool HasCdn();
    static inline std::string cdn_;
};

} // namespace Framework
