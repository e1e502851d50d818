/*
 * Renders notes into a shared sample buffer and shapes the result. AddNote adds to what is already
 * there, so voices mix in any order and the sum may exceed 1 until Normalize scales it. The wrap
 * option of AddNote and Echo treats the buffer as a ring, which is what makes a loop seamless.
 * FadeEdges suits single sounds and RotateToZeroCrossing suits loops.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SoundGen {

namespace {
double Wave(double phase, double triangle) {
    double sine = std::sin(phase);
    // Triangle from the phase, in the same orientation as the sine.
    double turn = std::fmod(phase / (2 * std::numbers::pi), 1.0);
    // Rises to 1 at a quarter turn, falls through 0 at a half to -1 at three quarters, and returns
    // to 0, like the sine. The phase must not be negative.
    double tri = turn < 0.25 ? 4 * turn : turn < 0.75 ? 2 - 4 * turn : 4 * turn - 4;
    return sine * (1 - triangle) + tri * triangle;
}
} // namespace

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz.
double NoteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

void AddNote(Buffer& buffer, const Note& note, bool wrap) {
    // Also keeps the modulo by size below from dividing by zero.
    if (buffer.empty()) return;
    const double total = note.length + note.release * 6; // the tail is inaudible after that
    const auto first = static_cast<std::int64_t>(note.start * kRate);
    const auto count = static_cast<std::int64_t>(total * kRate);
    const auto size = static_cast<std::int64_t>(buffer.size());
    double phase = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        double env = t < note.attack ? t / note.attack
                     : t < note.length ? 1.0
                                       : std::exp(-(t - note.length) / note.release);
        // The exponential never reaches 0, so the last 10 ms are pulled down in a line to avoid a
        // click.
        if (t > total - 0.01) env *= std::max(0.0, (total - t) / 0.01);
        // Progress stops at 1, so the release keeps the final pitch. The lower limit on length
        // avoids dividing by zero.
        double progress = std::min(1.0, t / std::max(note.length, 1e-6));
        double frequency = note.frequency * std::pow(note.glide, progress);
        if (note.vibrato > 0) frequency *= std::pow(2.0, note.vibrato * std::sin(2 * std::numbers::pi * 5 * t) / 12);
        // The phase is summed step by step because the frequency changes. Computing it from t
        // alone would make the wave jump during a glide or vibrato.
        phase += 2 * std::numbers::pi * frequency / kRate;
        std::int64_t at = first + i;
        if (wrap) at %= size;
        else if (at >= size) break;
        buffer[static_cast<std::size_t>(at)] += static_cast<float>(note.gain * env * Wave(phase, note.triangle));
    }
}

void Echo(Buffer& buffer, double delaySeconds, double feedback, double mix, bool wrap) {
    const auto delay = static_cast<std::size_t>(delaySeconds * kRate);
    if (delay == 0 || delay >= buffer.size()) return;
    Buffer wet(buffer.size(), 0.0f);
    // Around a loop the echo of the end lands on the start; a few turns let
    // the feedback settle so the seam matches.
    int passes = wrap ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < buffer.size(); ++i) {
            std::size_t from;
            if (i >= delay) from = i - delay;
            else if (wrap) from = buffer.size() + i - delay;
            else continue;
            // wet[from] already holds earlier repeats, so each one returns weaker: at feedback
            // 0.35 they go 1, 0.35, 0.1225. Assigning instead of adding lets later passes refine
            // the loop without piling up level.
            wet[i] = static_cast<float>((buffer[from] + wet[from] * feedback));
        }
    }
    for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] += static_cast<float>(wet[i] * mix);
}

void Normalize(Buffer& buffer, double peak) {
    float loudest = 0;
    for (float v : buffer) loudest = std::max(loudest, std::abs(v));
    // A silent buffer has no peak to scale by.
    if (loudest <= 0) return;
    auto scale = static_cast<float>(peak / loudest);
    for (float& v : buffer) v *= scale;
}

void FadeEdges(Buffer& buffer, double seconds) {
    // At most half the buffer, so the two ramps do not overlap.
    auto n = std::min(buffer.size() / 2, static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < n; ++i) {
        auto g = static_cast<float>(i) / static_cast<float>(n);
        buffer[i] *= g;
        buffer[buffer.size() - 1 - i] *= g;
    }
}

void RotateToZeroCrossing(Buffer& buffer) {
    std::size_t best = 0;
    // Samples within -1 to 1 give a level of at most 2. If no crossing is found, best stays 0 and
    // the rotation changes nothing.
    float bestLevel = 2;
    for (std::size_t i = 1; i < buffer.size(); ++i) {
        if (buffer[i - 1] < 0 && buffer[i] >= 0) {
            float level = std::abs(buffer[i]) + std::abs(buffer[i - 1]);
            if (level < bestLevel) {
                bestLevel = level;
                best = i;
            }
        }
    }
    std::rotate(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(best), buffer.end());
}

} // namespace SoundGen
