#pragma once
// Account — one account of the development server as it is stored.
#include <cstdint>
#include <string>

namespace DevServer {

struct Account {
    std::int64_t uid = 0;
    std::string userId;
    std::string deviceId;
    std::string userExt;
    std::string attachment;
    bool isDataUploaded = false;
    int state = 0; // 1 once unregistered
    std::int64_t timeUnReg = 0;
    // Tokens numbered below these were replaced by a bind, or expired by hand.
    std::int64_t tokensReplacedBelow = 0;
    std::int64_t tokensExpiredBelow = 0;
};

} // namespace DevServer
