#pragma once
// Synth — the game's sound palette: soft sine and triangle voices with
// envelopes and a gentle echo, rendered into mono float buffers.
#include <cstdint>
#include <vector>

namespace SoundGen {

inline constexpr int kRate = 44100;

using Buffer = std::vector<float>;

// One voice: a note with its timbre and envelope.
struct Note {
    double start = 0;       // seconds
    double length = 0.2;    // seconds until the release begins
    double frequency = 440; // Hz at the start
    double glide = 1;       // frequency ratio reached at the end of the note
    double gain = 0.5;
    double attack = 0.005;  // seconds
    double release = 0.15;  // seconds of exponential fade after length
    double triangle = 0;    // 0 pure sine .. 1 triangle
    double vibrato = 0;     // depth in semitones at 5 Hz
};

// Adds the note to buffer; with wrap the tail continues at the start (loops).
void AddNote(Buffer& buffer, const Note& note, bool wrap = false);
// Feedback echo; with wrap it is applied around the loop until it settles.
void Echo(Buffer& buffer, double delaySeconds, double feedback, double mix, bool wrap = false);
// Scales so the loudest sample has this magnitude.
void Normalize(Buffer& buffer, double peak);
// Short linear ramps at both ends, so a one-shot starts and ends at 0.
void FadeEdges(Buffer& buffer, double seconds);
// Rotates a loop so it starts on the rising zero crossing nearest to 0.
void RotateToZeroCrossing(Buffer& buffer);

double NoteFrequency(int midiNote);

} // namespace SoundGen
