#pragma once
// CLog — the one logging front. Turns loosely typed values into a line,
// stamps it with local time and frame number, marks it with a tag and colour,
// and hands it to Kelvo::Log at information, warning or error level.
//
// Every writer is static and may be called from any thread. The switch and
// the mask are single atomics changed rarely from the main thread.
//
//   [hh:mm:ss:mmm-frame]<color=#F1EB0C>[Tag:] </color>message   standard tag colour
//   [hh:mm:ss:mmm-frame]<color=#RRGGBB>[Tag:]message</color>    given colour
//   [hh:mm:ss:mmm-frame]message                                 Warning, Error
//   <color=#FF8000>[SYS:]message</color>                        Sys
//   <color=#4688BC>[Fsm:]message</color>                        LogProcedure
//
// The frame field is empty off the main thread, and on every thread until the
// host component has recorded the main thread with MarkMainThread().
#include "framework/core/AnyValue.h"
#include "framework/log/LogTAG.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Framework {

// A colour for LogByColor, channels 0..1; alpha is not printed.
struct LogColor {
    float r = 0, g = 0, b = 0, a = 1;
};

// Local wall-clock time of a line.
struct LogClockTime {
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class CLog {
public:
    // ---- fixed-level writers ---------------------------------------------
    template <class... A>
    static void Warning(const A&... values) { WarningValues(Pack(values...)); }
    template <class... A>
    static void Error(const A&... values) { ErrorValues(Pack(values...)); }
    template <class... A>
    static void Sys(const A&... values) { SysValues(Pack(values...)); }
    template <class... A>
    static void LogProcedure(const A&... values) { LogProcedureValues(Pack(values...)); }

    static void WarningValues(const EventArgs& message);
    static void ErrorValues(const EventArgs& message);
    static void SysValues(const EventArgs& message);
    static void LogProcedureValues(const EventArgs& message);

    // ---- tagged writers (information level, obey switch and mask) --------
    template <class... A>
    static void Log(LogTAG tag, const A&... values) { WriteTagged(tag, "", values...); }
    template <class... A>
    static void Log(const A&... values) { WriteTagged(LogTAG::GameTAG1, "", values...); }
    template <class... A>
    static void LogByColor(LogTAG tag, LogColor color, const A&... values) {
        WriteTagged(tag, ColorHex(color), values...);
    }
    template <class... A>
    static void LogByColor(LogTAG tag, std::string_view hexColor, const A&... values) {
        WriteTagged(tag, hexColor, values...);
    }
    template <class... A>
    static void LogByColor(LogColor color, const A&... values) {
        WriteTagged(LogTAG::GameTAG1, ColorHex(color), values...);
    }
    template <class... A>
    static void NetLog(const A&... values) { WriteTagged(LogTAG::NetWork, "D95BA5", values...); }

    // For the framework's own modules.
    template <class... A>
    static void IAPLog(const A&... values) { WriteTagged(LogTAG::IAP, "", values...); }
    template <class... A>
    static void LangLog(const A&... values) { WriteTagged(LogTAG::Lang, "", values...); }
    template <class... A>
    static void UILog(const A&... values) { WriteTagged(LogTAG::UI, "", values...); }
    template <class... A>
    static void AdsLog(const A&... values) { WriteTagged(LogTAG::Ads, "", values...); }
    template <class... A>
    static void SDKLog(const A&... values) { WriteTagged(LogTAG::SDK, "", values...); }
    template <class... A>
    static void AudioLog(const A&... values) { WriteTagged(LogTAG::Audio, "", values...); }
    template <class... A>
    static void EffectLog(const A&... values) { WriteTagged(LogTAG::Effect, "", values...); }
    template <class... A>
    static void GameModelLog(const A&... values) { WriteTagged(LogTAG::GameModel, "", values...); }
    template <class... A>
    static void DownloadLog(const A&... values) { WriteTagged(LogTAG::Download, "", values...); }
    template <class... A>
    static void AssetBundlesLog(const A&... values) { WriteTagged(LogTAG::AssetBundles, "", values...); }
    template <class... A>
    static void GFDefaultLog(const A&... values) { WriteTagged(LogTAG::GFDefault, "", values...); }
    template <class... A>
    static void ReportLog(const A&... values) { WriteTagged(LogTAG::Report, "00FF00", values...); }

    // The core of every tagged writer; an empty colour means the standard one.
    static void WriteTaggedValues(LogTAG tag, std::string_view color, const EventArgs& message);

    // ---- switches --------------------------------------------------------
    // Writes "开启日志" / "关闭日志" regardless of the switch, then sets it.
    static void SetIsShowLog(bool on);
    static bool IsShowLog();
    static void ActiveLogTag(std::uint32_t mask);
    static std::uint32_t ActiveTags();

    // ---- message text ----------------------------------------------------
    // prefix, then the elements joined by ", " (an absent one as "null").
    static std::string ObjectsToString(const EventArgs& values, std::string_view prefix = {});
    // "[" time "-" frame "]"
    static std::string TimePrefix();
    // RRGGBB, upper case, alpha dropped.
    static std::string ColorHex(LogColor color);

    // ---- main thread, clock and frame ------------------------------------
    // Records the calling thread as the main thread (the host component does
    // this when it starts); lines get frame numbers from then on.
    static void MarkMainThread();
    static void ClearMainThread();

    using WallClock = std::function<LogClockTime()>;
    using FrameSource = std::function<std::int64_t()>;
    // Replace the local clock / frame counter (tests); an empty function
    // restores the default. Set these before other threads log.
    static void SetClock(WallClock clock);
    static void SetFrameSource(FrameSource frames);

private:
    static EventArgs Pack(const EventArgs& values) { return values; }
    template <class... A>
    static EventArgs Pack(const A&... values) {
        return EventArgs{AnyValue(values)...};
    }
    // Packing is skipped for lines the switch or the mask holds back.
    template <class... A>
    static void WriteTagged(LogTAG tag, std::string_view color, const A&... values) {
        if (!Passes(tag)) return;
        WriteTaggedValues(tag, color, Pack(values...));
    }
    static bool Passes(LogTAG tag);
};

} // namespace Framework
