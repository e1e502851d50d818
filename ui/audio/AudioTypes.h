#pragma once
// The audio system's enumerations. Values are the numbers of the audio table
// and of the events; 0 stands for "none" / "every voice type" where noted.
namespace Framework {

// Which global volume a sound follows.
enum class VoiceType { Music = 1, Sound = 2 };
// Flat or positional playback (column Atype).
enum class AudioMode { A2D = 1, A3D = 2 };
// How an audio number plays (column Ptype).
enum class AudioActionType { Once = 1, Loop = 2, Fade = 3, LoopFade = 4 };
// The kinds of play node.
enum class AudioCompositeType { Parallel = 1, Sequence = 2, Single = 3 };

} // namespace Framework
