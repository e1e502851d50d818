/*
 * Turns colour text and JSON paint descriptions into colours that can be sampled per point.
 * Palette::Load flattens ramps and single colours into one map, so it has to run before any
 * "@name" can resolve; Ramp and Paint::Parse both look names up through Resolve. A gradient Paint
 * keeps two end colours, and At mixes them by where the point lies in the shape's box. Bad colours
 * are reported on stderr and come back as false, nullopt or a Kind::None paint.
 */
#include "tools/uiart/Paint.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>

namespace UiArt {

namespace {

// Gives straight, not premultiplied, channels as value / 255; six digits get alpha 1. "#FF8000"
// becomes r 1, g 128 / 255 = 0.502, b 0.
std::optional<Color> ParseHex(const std::string& text) {
    // The length test comes first, so text[0] exists and channel() has two characters to read at
    // each offset used below.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    auto channel = [&](std::size_t at) -> std::optional<float> {
        const std::string pair = text.substr(at, 2);
        // Both characters are tested because stoi throws on "G0" and would quietly read "1G" as 1.
        // The cast keeps isxdigit defined where char is signed.
        if (!std::isxdigit(static_cast<unsigned char>(pair[0])) || !std::isxdigit(static_cast<unsigned char>(pair[1])))
            return std::nullopt;
        return static_cast<float>(std::stoi(pair, nullptr, 16)) / 255.0f;
    };
    const auto r = channel(1), g = channel(3), b = channel(5);
    const auto a = text.size() == 9 ? channel(7) : std::optional<float>(1.0f);
    if (!r || !g || !b || !a) return std::nullopt;
    return Color{*r, *g, *b, *a};
}

} // namespace

Color Color::Mix(const Color& from, const Color& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

bool Palette::Load(const nlohmann::json& source) {
    // Same order as the four colours of a ramp. The second one, the base, is stored under the bare
    // ramp name, so a ramp "green" fills "green.light", "green", "green.dark" and "green.edge".
    static const char* const steps[] = {".light", "", ".dark", ".edge"};
    if (!source.is_object()) {
        std::cerr << "uiart: Palette.json is not an object\n";
        return false;
    }
    const nlohmann::json ramps = source.value("ramps", nlohmann::json::object());
    const nlohmann::json colours = source.value("colors", nlohmann::json::object());
    for (const auto& [name, ramp] : ramps.items()) {
        if (!ramp.is_array() || ramp.size() != 4) {
            std::cerr << "uiart: palette ramp " << name << " needs four colours\n";
            return false;
        }
        for (std::size_t i = 0; i < 4; ++i) {
            const auto colour = ramp[i].is_string() ? ParseHex(ramp[i].get<std::string>()) : std::nullopt;
            if (!colour) {
                std::cerr << "uiart: palette ramp " << name << " has a bad colour\n";
                return false;
            }
            colours_[name + steps[i]] = *colour;
        }
    }
    for (const auto& [name, text] : colours.items()) {
        const auto colour = text.is_string() ? ParseHex(text.get<std::string>()) : std::nullopt;
        if (!colour) {
            std::cerr << "uiart: palette colour " << name << " is bad\n";
            return false;
        }
        // Shares the map with the ramps and is stored after them, so a single colour named
        // "green.light" replaces that ramp step.
        colours_[name] = *colour;
    }
    return true;
}

std::optional<Color> Palette::Resolve(const std::string& text, const std::string& where) const {
    if (!text.empty() && text[0] == '@') {
        const auto found = colours_.find(text.substr(1));
        if (found != colours_.end()) return found->second;
        std::cerr << "uiart: " << where << ": no palette colour " << text << "\n";
        return std::nullopt;
    }
    auto colour = ParseHex(text);
    if (!colour) std::cerr << "uiart: " << where << ": bad colour \"" << text << "\"\n";
    return colour;
}

std::optional<Color> Palette::Ramp(const std::string& ramp, const char* step, const std::string& where) const {
    return Resolve("@" + ramp + step, where);
}

Paint Paint::Solid(const Color& colour) {
    Paint paint;
    paint.kind_ = Kind::Solid;
    paint.from_ = paint.to_ = colour;
    return paint;
}

Paint Paint::Linear(const Color& from, const Color& to, float angleDegrees) {
    Paint paint;
    paint.kind_ = Kind::Linear;
    paint.from_ = from;
    paint.to_ = to;
    paint.angle_ = angleDegrees;
    return paint;
}

Paint Paint::Parse(const nlohmann::json& value, const Palette& palette, const std::string& where) {
    if (value.is_string()) {
        const auto colour = palette.Resolve(value.get<std::string>(), where);
        return colour ? Solid(*colour) : Paint{};
    }
    if (value.is_object()) {
        const bool linear = value.contains("linear");
        const auto& stops = linear ? value["linear"] : value.value("radial", nlohmann::json());
        if (stops.is_array() && stops.size() == 2 && stops[0].is_string() && stops[1].is_string()) {
            const auto from = palette.Resolve(stops[0].get<std::string>(), where);
            const auto to = palette.Resolve(stops[1].get<std::string>(), where);
            if (from && to) {
                Paint paint = Linear(*from, *to, value.value("angle", 90.0f));
                if (!linear) paint.kind_ = Kind::Radial;
                return paint;
            }
            // Resolve has already named the bad stop, so the general message below is not printed
            // as well.
            return {};
        }
    }
    std::cerr << "uiart: " << where << ": a paint is a colour, {\"linear\": [a, b]} or {\"radial\": [a, b]}\n";
    return {};
}

Color Paint::At(glm::vec2 point, const Box& box) const {
    switch (kind_) {
    case Kind::None: return {};
    case Kind::Solid: return from_;
    case Kind::Linear: {
        // Project onto the direction; the box's extreme corners map to 0 and 1.
        const float radians = angle_ * std::numbers::pi_v<float> / 180.0f;
        const glm::vec2 dir{std::cos(radians), std::sin(radians)};
        const glm::vec2 half{box.w * 0.5f, box.h * 0.5f};
        // Half the box's extent along dir. With y down, the default 90 degrees runs top to bottom:
        // in a 100 x 50 box reach is 25, so the top edge gives t = 0 and the bottom edge t = 1.
        const float reach = std::abs(dir.x) * half.x + std::abs(dir.y) * half.y;
        const glm::vec2 rel = point - box.centre();
        // A box without size would divide by zero; it takes the middle of the gradient.
        const float t = reach > 0 ? (rel.x * dir.x + rel.y * dir.y) / (2 * reach) + 0.5f : 0.5f;
        return Color::Mix(from_, to_, t);
    }
    case Kind::Radial: {
        const glm::vec2 rel = point - box.centre();
        // Half the longer side. In a 100 x 50 box the middle of the top edge lies 25 from the
        // centre and gets t = 0.5, while the corners lie beyond 50 and are clamped to the end
        // colour by Mix.
        const float reach = std::max(box.w, box.h) * 0.5f;
        return Color::Mix(from_, to_, reach > 0 ? std::sqrt(rel.x * rel.x + rel.y * rel.y) / reach : 0);
    }
    }
    return {};
}

} // namespace UiArt
