#pragma once
// Kelvo::ReplayScript — a scripted play session of the built game, one step a
// line, in window pixels (origin top-left; 720×1280 unless --window says):
//
//     # comment
//     tap X Y [hold SECONDS]   (held 0.3 s when no hold is named)
//     press X Y            release X Y
//     drag X1 Y1 X2 Y2 [... Xn Yn] over SECONDS
//     key NAME             (an SDL key name: Escape, Return, A, ...)
//     resize W H           (the window, to W × H pixels, as a player drags its border)
//     type "TEXT"          (typed text, as a keyboard's text input sends it)
//     wait N frames        wait S seconds
//     waitopen CLASS [TIMEOUT_SECONDS]
//     waitquit [TIMEOUT_SECONDS]   (the game ends by itself; the last step)
//     shot NAME            (NAME.png into the shots folder)
//     expect open CLASS    expect closed CLASS
//     expect text "TEXT"   expect notext "TEXT"   expect saved FILE KEY VALUE
//     expect shown CLASS PATH    expect hidden CLASS PATH    expect label CLASS PATH "TEXT"
//                          (an object at PATH under the open screen CLASS;
//                          a label reads TEXT whole)
//
// Blank lines and text after a '#' outside quotes are ignored. A line that
// does not read refuses the whole script with an error naming its number.
// ToText writes the steps back in the form Parse reads.
#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvo {

struct ReplayStep {
    enum class Verb {
        Tap, Press, Release, Drag, Key, Type, Resize, WaitFrames, WaitSeconds, WaitOpen, WaitQuit, Shot,
        ExpectOpen, ExpectClosed, ExpectText, ExpectNoText, ExpectSaved, ExpectShown, ExpectHidden, ExpectLabel
    };
    Verb verb = Verb::WaitFrames;
    int line = 0;                  // 1-based line of the script
    std::vector<glm::vec2> points; // one for tap/press/release and the size of a resize, the path of a drag
    double seconds = 0;            // tap hold, drag length, wait, waitopen and waitquit time limit
    int frames = 0;                // wait N frames
    std::string name;              // key, typed text, class, shot, text or file
    std::string key;               // expect saved, the object path of expect shown/hidden/label
    std::string value;             // expect saved and label

    bool operator==(const ReplayStep&) const = default;
};

class ReplayScript {
public:
    // Time limit of a waitopen or waitquit that names none.
    static constexpr double kDefaultWaitOpenSeconds = 10.0;
    // How long a tap that names no hold is held: as long as a person holds a
    // button, past its pressed-state animation.
    static constexpr double kDefaultTapHoldSeconds = 0.3;

    // None for text that does not read; error then holds "line N: why".
    static std::optional<ReplayScript> Parse(std::string_view text, std::string* error = nullptr);
    // None for a missing or unreadable file too.
    static std::optional<ReplayScript> Load(const std::string& path, std::string* error = nullptr);

    std::string ToText() const;
    const std::vector<ReplayStep>& steps() const { return steps_; }
    void Add(ReplayStep step) { steps_.push_back(std::move(step)); }

    // The text of one step, as ToText writes it.
    static std::string StepText(const ReplayStep& step);

private:
    std::vector<ReplayStep> steps_;
};

} // namespace Kelvo
