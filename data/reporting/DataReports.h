#pragma once
// DataReports — the analytics calls of the data layer. The reporting manager
// of the SDK side sits above this library, so it plugs its calls in here at
// start-up; until it does, reports go nowhere.
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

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
    // One analytics event of the server client, by event id, with its
    // members (text or number) in order.
    using Fields = std::vector<std::pair<std::string, std::variant<std::string, int>>>;
    std::function<void(const std::string& event, const Fields& fields)> serverReport;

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
    void ServerReport(const std::string& event, const Fields& fields) const {
        if (serverReport) serverReport(event, fields);
    }
    // A failed server request: its code (-9999 for a transport failure) and
    // the error text or the protocol's name.
    void LoginNetHttpError(int code, const std::string& text) const {
        ServerReport("login_nethttperror", {{"login_uid", text}, {"login_errorcode", code}});
    }
};

} // namespace Framework
