#pragma once
// Kelvo::InputScript — a recorded pointer session as text, one event a line:
//
//     # frame  kind  x    y     (pixels, origin bottom-left)
//     0        down  320  180
//     4        move  330  240
//     9        up    330  240
//
// Frames count from the start of the replay and must not go backwards;
// kinds are down, move and up (the left button, which is also touch 0).
// Blank lines and text after '#' are ignored. A line that does not read
// refuses the whole script with an error line naming it.
#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvo {

class InputScript {
public:
    enum class Kind { Down, Move, Up };
    struct Event {
        int frame = 0;
        Kind kind = Kind::Down;
        glm::vec2 position{0.0f};
        bool operator==(const Event&) const = default;
    };

    // None (and an error line) for text that does not read.
    static std::optional<InputScript> Parse(std::string_view text);
    // None (and an error line) for a missing or unreadable file.
    static std::optional<InputScript> Load(const std::string& path);

    // Injects the events of one frame (see Input's injection); returns how many.
    int InjectFrame(int frame) const;
    // The frame of the last event; -1 for an empty script.
    int LastFrame() const { return events_.empty() ? -1 : events_.back().frame; }
    const std::vector<Event>& events() const { return events_; }
    // The text form, which Parse reads back equal.
    std::string ToText() const;

    void Add(Event event) { events_.push_back(event); }

private:
    std::vector<Event> events_;
};

} // namespace Kelvo
