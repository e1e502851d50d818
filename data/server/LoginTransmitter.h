#pragma once
// LoginTransmitter — the one transmitter of the login and data server: the
// request builders of every protocol, and the upload queue that merges the
// saves of a few frames into one upload.
//
// A lost upload, download or version request (transport failure, unreadable
// reply, refusing code) is sent again after 1, 2 and 4 seconds; after that,
// or at once for a lost login, the game-data sync hears that it failed.
#include "data/server/BaseHttpNetTransmitter.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Framework {

class LoginTransmitter : public BaseHttpNetTransmitter {
public:
    static constexpr int kMaxRetries = 3;
    // The pause before the first repeat; each next one waits twice as long.
    static inline double RetryDelaySeconds = 1;

    void InitProtocol() override;
    void Update() override;

    // ---- requests ----------------------------------------------------------
    void RequestServerTime();
    void UploadGameData(const std::map<std::string, std::string>& datas);
    void RequestPlayerData(const std::vector<std::string>& keys);
    void GetOtherPlayerData(std::int64_t uid, const std::vector<std::string>& keys);
    void RequestVersionsOfKeys(const std::vector<std::string>& keys);
    void RequestDataVersions();
    void RequestCutoverLoginData(const std::string& userId, const std::string& guestUserId, std::int64_t guestUid);
    void RequestCutoverLoginData(const std::string& userId, const std::string& guestUserId, std::int64_t guestUid,
                                 bool keepGuestUserId, const std::string& attachment);
    void RequestLoginOut(std::int32_t mode, const std::string& userId);
    void UploadUserExtNet(const std::string& userExt);
    void RequestDataUploaded();
    void GetUserAttachment();

    // ---- upload queue --------------------------------------------------------
    // Nothing goes out at once: the fourth frame update after the first
    // queued save sends everything queued, the last text of each key.
    void QueueGameData(const std::string& key, const std::string& json);
    void FlushQueuedGameData();
    bool HasQueuedGameData() const { return flushPending_; }
    const std::map<std::string, std::string>& QueuedGameData() const { return pending_; }
    // Empties the queue into the body of one upload, for a caller that
    // sends it itself (the end of a run, when no frame is left).
    nlohmann::ordered_json TakeQueuedUpload();

protected:
    void OnRequestFailed(int id, const Body& body, int attempt, int code) override;
    // An upload's answer is read knowing the texts it acknowledges.
    void RunAction(int id, const Body& body, const ResponseAction& action, const std::string& text) override;

private:
    struct Retry {
        int id;
        Body body;
        int attempt;
        double due;
    };
    void RunDueRetries();

    std::map<std::string, std::string> pending_;
    bool flushPending_ = false;
    int countdown_ = 3;
    std::vector<Retry> retries_;
};

} // namespace Framework
