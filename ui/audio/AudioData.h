#pragma once
// AudioData — one row of the audio table "AudioConfig": the clip of an audio
// number and how it plays. Rows come from a patchable table, so Sanitize
// makes any row safe to play before the table keeps it.
#include "ui/audio/AudioTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace Framework {

struct AudioData {
    int id = 0;
    Framework::VoiceType VoiceType = Framework::VoiceType::Sound;
    int Atype = 0;      // AudioMode; only A2D plays flat
    int Ptype = 1;      // AudioActionType
    int StartTime = 0;  // whole seconds
    int EndTime = 0;    // whole seconds; 0 or less: the clip's end
    float Vol = 1;      // 0 or less counts as 1
    std::string ResPath;

    // The row's own volume as played.
    float RowVolume() const { return Vol > 0 ? Vol : 1.0f; }
    AudioActionType ActionType() const { return static_cast<AudioActionType>(Ptype); }
    // The path names a once-sound of the platform player ("audio/once", any case).
    bool IsOnceSound() const;

    // Logs and mends what cannot play: a Ptype outside 1-4 plays Once, a
    // VoiceType outside 1-2 counts as Sound, Vol is capped at 1, negative
    // times are 0, and a ResPath that is missing or leaves the asset root is
    // cleared (the number then plays nothing).
    void Sanitize();

    // The rows of a table text in the "Datas" form. Broken text gives no
    // rows; a row that is not an object is skipped; both are logged.
    static std::vector<AudioData> ReadRows(std::string_view json);
};

// A path inside the asset root: relative, no "..", no backslash, not empty.
bool IsAssetRootPath(std::string_view path);

} // namespace Framework
