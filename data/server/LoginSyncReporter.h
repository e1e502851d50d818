#pragma once
// LoginSyncReporter — the analytics events of the game-data sync, each
// carrying the current user id first. They go out through the data layer's
// report hook (DataReports), which the SDK side plugs in.
#include <cstdint>
#include <string>
#include <vector>

namespace Framework {

class LoginSyncReporter {
public:
    static inline std::string CurrentUserId;

    // Sets the current user id before anything else.
    static void ReportLoginStartSynData(std::int64_t uid, bool forceDownload, bool newPlayer);
    static void ReportLoginSynDataChangeUser(const std::string& previousUserId);
    static void ReportLoginFocusUpdate();
    static void ReportLoginFocusUpload();
    static void ReportLoginSynDataNeedUpdateData(const std::vector<std::string>& keys);
    static void ReportLoginSynDataNeedUploadData(const std::vector<std::string>& keys);
    static void ReportLoginSynDataActionSucess();

    // "A*B*": each key followed by "*".
    static std::string JoinKeys(const std::vector<std::string>& keys);
};

} // namespace Framework
