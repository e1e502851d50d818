#pragma once
// ProtocolServer — the development login, data and log server: every path of
// the game's server protocol, answered from a DevStore, with a FaultMode for
// tests, a static-file route and a few control routes. Listens on 127.0.0.1
// only; it is a development server, not one to put on a network.
//
//   GET  /files/<path>        a file under the files folder (Range works)
//   POST /dev/fault?mode=M    sets the fault mode (see FaultMode.h)
//   GET  /dev/account?userId=U  the account and its stored data as JSON
//   POST /dev/expire?userId=U  every token of the account stops working
//   GET  /dev/logs            every log record received, oldest first
#include "tools/devserver/DevStore.h"
#include "tools/devserver/FaultMode.h"

#include <httplib.h>

#include <string>

namespace DevServer {

class ProtocolServer {
public:
    ProtocolServer(DevStore& store, std::string filesFolder);
    FaultMode& faults() { return faults_; }
    // Binds 127.0.0.1:port (0: any free port); the port, or -1.
    int Bind(int port);
    void Listen() { http_.listen_after_bind(); }
    void Stop() { http_.stop(); }

private:
    void Routes();
    void ControlRoutes();
    // Applies the fault; true when the request was answered by it.
    bool Misbehave(httplib::Response& res);

    DevStore& store_;
    std::string filesFolder_;
    FaultMode faults_;
    httplib::Server http_;
};

} // namespace DevServer
