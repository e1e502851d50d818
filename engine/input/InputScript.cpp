/*
 * Turns the text form of a pointer session into a list of events and back, and feeds the events of
 * one frame to Input. Load reads a file and hands its text to Parse, which either returns a
 * complete script or logs the first bad line and returns nothing. InjectFrame then relies on the
 * frame order that Parse has checked.
 */
#include "engine/input/InputScript.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace Kelvo {

namespace {

std::optional<InputScript::Kind> KindOf(const std::string& word) {
    if (word == "down") return InputScript::Kind::Down;
    if (word == "move") return InputScript::Kind::Move;
    if (word == "up") return InputScript::Kind::Up;
    return std::nullopt;
}

const char* WordOf(InputScript::Kind kind) {
    switch (kind) {
    case InputScript::Kind::Down: return "down";
    case InputScript::Kind::Move: return "move";
    case InputScript::Kind::Up: return "up";
    }
    // Reached only for a value outside the enum. KindOf does not know "?", so Parse would refuse
    // such a line.
    return "?";
}

} // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text) {
    InputScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        auto refuse = [&](const std::string& why) {
            Log::Error("InputScript: line " + std::to_string(number) + " " + why + ": \"" + line + "\"");
            return std::nullopt;
        };
        Event event;
        std::string kind, rest;
        // The first word gets its own stream so that eof shows it was used up: "4x" reads as 4 but
        // leaves the x, and is refused.
        std::istringstream frameWord(first);
        if (!(frameWord >> event.frame) || !frameWord.eof() || event.frame < 0) return refuse("has no frame number");
        if (!(words >> kind) || !KindOf(kind)) return refuse("has no kind (down, move or up)");
        event.kind = *KindOf(kind);
        if (!(words >> event.position.x >> event.position.y) || !std::isfinite(event.position.x) ||
            !std::isfinite(event.position.y))
            return refuse("has no position");
        if (words >> rest) return refuse("has more than frame, kind and position");
        // Equal frames are allowed, so several events can share one frame and keep their order in
        // the text.
        if (!script.events_.empty() && event.frame < script.events_.back().frame) return refuse("goes back in time");
        script.events_.push_back(event);
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path) {
    // Binary mode may leave a '\r' at the line end; the word reads in Parse skip it as white
    // space.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("InputScript: cannot read \"" + path + "\"");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

int InputScript::InjectFrame(int frame) const {
    // The binary search needs events_ in ascending frame order. With frames 0, 4, 4, 9, asking for
    // 4 starts at the second event and counts two; asking for 5 lands on 9, so the loop does not
    // run and the result is 0.
    const auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                        [](const Event& event, int at) { return event.frame < at; });
    int count = 0;
    for (auto it = first; it != events_.end() && it->frame == frame; ++it, ++count) {
        switch (it->kind) {
        case Kind::Down: Input::InjectPointerDown(it->position); break;
        case Kind::Move: Input::InjectPointerMove(it->position); break;
        case Kind::Up: Input::InjectPointerUp(it->position); break;
        }
    }
    return count;
}

std::string InputScript::ToText() const {
    std::ostringstream out;
    out << "# frame kind x y\n";
    for (const Event& event : events_)
        out << event.frame << ' ' << WordOf(event.kind) << ' ' << event.position.x << ' ' << event.position.y << '\n';
    return out.str();
}

} // namespace Kelvo
