#pragma once
// SlowScene — the `--slow-scene SECONDS` start option: reading a scene's
// bundle takes that many seconds of game time longer on the old loader, as
// the big game scene does on a phone with slow storage. Replays use it to
// watch the loading screen follow a slow scene load.
#include <string>
#include <vector>

namespace Framework {

class SlowScene {
public:
    // Takes "--slow-scene VALUE" out of the arguments; a value that is not
    // a number of seconds from 0 to 60 is refused with an error line.
    static void TakeOption(std::vector<std::string>& arguments);
};

} // namespace Framework
