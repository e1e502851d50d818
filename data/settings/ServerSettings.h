#pragma once
// ServerSettings — the hosts the game talks to. The desktop defaults point at
// the local test server; a host other than the local machine must be reached
// over https with certificate checks (the web layer refuses anything else).
#include <string>

namespace Framework {

struct ServerSettings {
    std::string loginServerHost = "http://127.0.0.1:8765";
    std::string logServerHost = "http://127.0.0.1:8765";
    // Where the enciphered domain table is served (asset-file key).
    std::string domainTableAddress = "http://127.0.0.1:8765/config/domain.dat";

    static ServerSettings& Current();
};

} // namespace Framework
