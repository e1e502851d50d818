/*
 * Builds each clip as a recipe of notes. A render function makes a silent buffer of fixed length,
 * mixes in voices with AddNote, mostly shaped by Pluck, and then treats the whole. One-shot clips
 * end in Finish, while Music wraps its tails and echo around the loop. GameSounds ties the
 * functions to ids and paths, and nothing is rendered until a caller runs the stored function.
 */
#include "Sounds.h"

#include <array>

namespace SoundGen {

namespace {

Buffer Seconds(double seconds) { return Buffer(static_cast<std::size_t>(seconds * kRate), 0.0f); }

// A plucked, bell-like voice: the palette's lead.
Note Pluck(double start, int midi, double gain, double release = 0.35) {
    // The held part is only 0.03 s, so nearly all that is heard is the release. Callers change
    // single fields afterwards for a longer or gliding note.
    Note note;
    note.start = start;
    note.length = 0.03;
    note.frequency = NoteFrequency(midi);
    note.gain = gain;
    note.attack = 0.006;
    note.release = release;
    note.triangle = 0.25;
    return note;
}

// 80 beats a minute, four chords of four beats: 12 s exactly, so the loop
// length is a whole number of bars and every note tail wraps into the start.
Buffer Music() {
    // 60 / 80 = 0.75 s. Four bars of four beats make 16 * 0.75 = 12 s, which must stay equal to
    // kMusicSeconds or the loop gets a gap or an overlap.
    constexpr double beat = 0.75;
    Buffer out = Seconds(kMusicSeconds);
    const std::array<std::array<int, 4>, 4> chords{{
        {48, 52, 55, 60}, // C
        {45, 52, 57, 60}, // Am
        {41, 48, 53, 57}, // F
        {43, 50, 55, 59}, // G
    }};
    // Melody in C pentatonic, one entry per half beat (0: rest).
    const std::array<int, 32> melody{
        72, 0, 76, 0, 79, 0, 76, 74,   //
        72, 0, 69, 0, 72, 0, 0, 0,     //
        69, 0, 72, 0, 77, 0, 76, 72,   //
        74, 0, 79, 0, 74, 0, 0, 0,     //
    };
    for (int bar = 0; bar < 4; ++bar) {
        double barStart = bar * 4 * beat;
        for (int pitch : chords[bar]) {
            Note pad;
            pad.start = barStart;
            // Held for 2.8 s of the 3 s bar, and then fading into the next chord. The last bar's
            // fade runs past 12 s and wraps into the first bar.
            pad.length = 4 * beat - 0.2;
            pad.frequency = NoteFrequency(pitch);
            pad.gain = 0.07;
            pad.attack = 0.5;
            pad.release = 0.5;
            pad.vibrato = 0.04;
            AddNote(out, pad, true);
        }
        for (int b = 0; b < 4; b += 2) {
            // The chord's lowest note one octave down, on beats 0 and 2 of the bar: for C, 48 - 12
            // = 36.
            Note bass = Pluck(barStart + b * beat, chords[bar][0] - 12, 0.22, 0.5);
            bass.triangle = 0.6;
            AddNote(out, bass, true);
        }
    }
    for (std::size_t i = 0; i < melody.size(); ++i) {
        // Each entry lasts 0.375 s, so entry 2 sounds at 0.75 s. A 0 is a rest and must not reach
        // NoteFrequency, which would take it for a real pitch.
        if (melody[i] != 0) AddNote(out, Pluck(static_cast<double>(i) * beat / 2, melody[i], 0.16, 0.45), true);
    }
    // A delay of half a beat puts the repeats on the melody's own grid.
    Echo(out, beat / 2, 0.35, 0.35, true);
    Normalize(out, 0.5);
    // A loop must not be faded at its edges, as that would be heard as a dip on each turn.
    // Starting at a quiet zero crossing avoids the click instead.
    RotateToZeroCrossing(out);
    return out;
}

// The echo adds level, so it comes before Normalize. The fade comes last and only lowers samples,
// so the peak is not exceeded. A delay of 0 means no echo.
Buffer Finish(Buffer out, double echoDelay, double peak) {
    if (echoDelay > 0) Echo(out, echoDelay, 0.3, 0.3);
    Normalize(out, peak);
    FadeEdges(out, 0.004);
    return out;
}

Buffer Button() {
    // Shorter than the first note's tail of 0.03 + 6 * 0.03 = 0.21 s. AddNote stops at the end of
    // the buffer, and the fade in Finish smooths the cut.
    Buffer out = Seconds(0.16);
    Note tock = Pluck(0, 84, 0.6, 0.03);
    tock.glide = 0.8;
    AddNote(out, tock);
    AddNote(out, Pluck(0, 91, 0.2, 0.02));
    return Finish(out, 0, 0.6);
}

Buffer Fail() {
    Buffer out = Seconds(1.6);
    const std::array<int, 3> notes{67, 64, 60};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        Note n = Pluck(static_cast<double>(i) * 0.28, notes[i], 0.5, 0.45);
        n.triangle = 0.5;
        // Only the last note sags slightly in pitch and is held longer, which closes the falling
        // phrase.
        n.glide = i + 1 == notes.size() ? 0.97 : 1.0;
        n.length = i + 1 == notes.size() ? 0.35 : 0.1;
        AddNote(out, n);
    }
    return Finish(out, 0.18, 0.6);
}

Buffer Move() {
    Buffer out = Seconds(0.22);
    Note bloop = Pluck(0, 69, 0.5, 0.06);
    bloop.length = 0.06;
    // Note 69 is 440 Hz, so the pitch rises to 660 Hz within the 0.06 s length.
    bloop.glide = 1.5;
    AddNote(out, bloop);
    return Finish(out, 0, 0.55);
}

Buffer PickUp() {
    Buffer out = Seconds(0.2);
    Note pop = Pluck(0, 76, 0.5, 0.05);
    pop.length = 0.04;
    pop.glide = 1.25;
    AddNote(out, pop);
    AddNote(out, Pluck(0.05, 83, 0.25, 0.05));
    return Finish(out, 0, 0.55);
}

Buffer Reward() {
    Buffer out = Seconds(1.3);
    const std::array<int, 5> notes{72, 76, 79, 84, 88};
    for (std::size_t i = 0; i < notes.size(); ++i) AddNote(out, Pluck(static_cast<double>(i) * 0.08, notes[i], 0.35, 0.4));
    return Finish(out, 0.12, 0.65);
}

Buffer Rotate() {
    Buffer out = Seconds(0.6);
    AddNote(out, Pluck(0, 79, 0.4, 0.2));
    AddNote(out, Pluck(0.07, 86, 0.35, 0.25));
    return Finish(out, 0.09, 0.55);
}

Buffer Pass() {
    Buffer out = Seconds(2.0);
    const std::array<int, 4> notes{72, 76, 79, 84};
    for (std::size_t i = 0; i < notes.size(); ++i) AddNote(out, Pluck(static_cast<double>(i) * 0.12, notes[i], 0.35, 0.3));
    // The same four pitches together at 0.5 s, after the last single note has started at 0.36 s.
    for (int pitch : {72, 76, 79, 84}) {
        Note chord = Pluck(0.5, pitch, 0.18, 0.5);
        chord.length = 0.4;
        chord.vibrato = 0.06;
        AddNote(out, chord);
    }
    return Finish(out, 0.15, 0.65);
}

Buffer Coin() {
    Buffer out = Seconds(0.45);
    AddNote(out, Pluck(0, 83, 0.4, 0.05));
    Note high = Pluck(0.07, 88, 0.45, 0.18);
    high.length = 0.08;
    AddNote(out, high);
    return Finish(out, 0, 0.55);
}

} // namespace

const std::vector<SoundFile>& GameSounds() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<SoundFile> sounds{
        {1001, "music/bg_music.ogg", Music},       {1002, "once/btn_click.ogg", Button},
        {1003, "sound/level_fail.ogg", Fail},      {1004, "once/food_move.ogg", Move},
        {1005, "once/plate_pick_up.ogg", PickUp},  {1006, "sound/reward.ogg", Reward},
        {1007, "once/plate_clear.ogg", Rotate},    {1008, "sound/level_pass.ogg", Pass},
        {1009, "once/coin.ogg", Coin},
    };
    return sounds;
}

} // namespace SoundGen
