#pragma once
// FrameWorkMono — the framework's own component, on the scene object
// "FrameWorkMono" that survives scene loads. It arbitrates the game pause
// between three sources (announcing each change with "GF_NewGamePause"):
// the game stays paused while any source holds a pause, and only the source
// that holds one can lift it, so a game pause lifted in the background does
// not unpause the game. It also
// announces focus changes with "GF_GameFocus", and downloads and answers the
// domain table of the SDK bridge.
#include "data/files/Bytes.h"
#include "data/json/JsonTools.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <array>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace Framework {

enum class GamePauseState { Normal = 0, Pause = 1 };
// A higher value is a stronger source.
enum class GamePauseSource { AppFocus = 0, AppPause = 1, ActiveTriggerPause = 2 };
enum class DType { RD = 1, TD = 2, RTD = 3 };

const char* GamePauseSourceName(GamePauseSource source);

// One row of the domain table.
struct DomainConfig {
    std::optional<std::string> id, GN;
    std::string BN;
    std::optional<std::string> D, TD, RD;
    static constexpr auto JsonFields() {
        return std::tuple{Tools::JsonField{"id", &DomainConfig::id}, Tools::JsonField{"GN", &DomainConfig::GN},
                          Tools::JsonField{"BN", &DomainConfig::BN},  Tools::JsonField{"D", &DomainConfig::D},
                          Tools::JsonField{"TD", &DomainConfig::TD},  Tools::JsonField{"RD", &DomainConfig::RD}};
    }
};

struct DomainData {
    std::vector<DomainConfig> Datas;
    static constexpr auto JsonFields() { return std::tuple{Tools::JsonField{"Datas", &DomainData::Datas}}; }
};

class FrameWorkMono : public Kelvo::Component {
public:
    static FrameWorkMono& Instance();
    // Marks the component initialised and the calling thread as the main one.
    static void Init();
    static std::thread::id MainThreadId() { return mainThreadId_; }
    bool isInit() const { return isInit_; }

    void SetGamePause(bool pause, GamePauseSource source);
    GamePauseState pauseState() const { return pauseState_; }
    GamePauseSource pauseSource() const { return pauseSource_; }

    // Downloads the enciphered table from the configured address.
    void ReadDomainConfig();
    // Replaces the table with the enciphered bytes; a table that does not
    // decipher or read leaves the old one and logs the error.
    void LoadDomainTable(const Bytes& enciphered);
    std::string GetDomainValue(const std::string& gameName, DType type, const std::string& businessName) const;

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    Kelvo::Routine DownloadDomainTable(std::string address);

    GamePauseState pauseState_ = GamePauseState::Normal;
    GamePauseSource pauseSource_ = GamePauseSource::AppFocus;
    // Which sources hold a pause now, by GamePauseSource value.
    std::array<bool, 3> holds_{};
    bool isInit_ = false;
    DomainData domainData_;
    bool isFocus_ = true;

    static inline FrameWorkMono* instance_ = nullptr;
    static inline std::thread::id mainThreadId_;
};

} // namespace Framework
