#pragma once
// DataReports — the analytics calls of the data layer. The reporting manager
// of the SDK side sits above this library, so it plugs its calls in here at
// start-up; until it does, reports go nowhere.
#include <functional>
#include <string>

namespace Framework {

struct DataReports {
    // Client error with its id (1001 for an unreadable "UserData.txt").
    std::function<void(int errorId, const std::string& message)> clientError;
    // One save of the user store, with the logged-in user id or a marker.
    std::function<void(const std::string& info)> saveUserData;
    // One finished web request: result "1"/"0", errorCode 0 ok or time-out,
    // 1 network, 2 HTTP; time in milliseconds.
    std::function<void(int netType, const std::string& url, const std::string& result, int errorCode,
                       const std::string& errorMsg, int timeMs)>
        gameNetInfo;
    // A failed server request: its code (-9999 for a transport failure) and
    // the error text or the protocol's name.
    std::function<void(int code, const std::string& text)> loginNetHttpError;

    static DataReports& Current();

    void ClientError(int errorId, const std::string& message) const {
        if (clientError) clientError(errorId, message);
    }
    void SaveUserData(const std::string& info) const {
        if (saveUserData) saveUserData(info);
    }
    void GameNetInfo(int netType, const std::string& url, const std::string& result, int errorCode,
                     const std::string& errorMsg, int timeMs) const {
        if (gameNetInfo) gameNetInfo(netType, url, result, errorCode, errorMsg, timeMs);
    }
    void LoginNetHttpError(int code, const std::string& text) const {
        if (loginNetHttpError) loginNetHttpError(code, text);
    }
};

} // namespace Framework
