#pragma once
// ProtocolServer — the development login, data and log server: every path of
// the game's server protocol, answered from a DevStore, with a FaultMode for
// tests, a static-file route and a few control routes. Listens on 127.0.0.1
// only and answers only requests whose Host is that address; it is a
// development server, not one to put on a network.
//
// What it checks: each request body holds exactly the members of its record,
// in order and of their types (anything else: code 1001); a token on every
// data route (1004 missing, 1006 unknown, expired or of an unregistered
// account, 1019 replaced by a bind); a bind acts only on the caller's own
// guest account; bodies above the limit get HTTP 413.
//
//   GET  /files/<path>        a file inside the files folder (Range works)
// and, only when started with the control routes on:
//   POST /dev/fault?mode=M    sets the fault mode (see FaultMode.h)
//   GET  /dev/account?userId=U  the account and its stored data as JSON
//   POST /dev/expire?userId=U  every token of the account stops working
//   GET  /dev/logs            every log record received, oldest first
#include "tools/devserver/DevStore.h"
#include "tools/devserver/FaultMode.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

namespace DevServer {

class RequestRecord;
class RequestSchema;

class ProtocolServer {
public:
    struct Options {
        std::string filesFolder;       // served under /files/; none when empty
        bool controlRoutes = false;    // the /dev/* routes answer
        std::size_t maxBodyBytes = 4u << 20;
    };
    ProtocolServer(DevStore& store, Options options);
    FaultMode& faults() { return faults_; }
    // Binds 127.0.0.1:port (0: any free port); the port, or -1.
    int Bind(int port);
    void Listen() { http_.listen_after_bind(); }
    void Stop() { http_.stop(); }

private:
    // A route's reply: written out after its transaction, so a commit
    // carrying other requests' writes waits for no JSON text.
    struct Answer {
        Answer(int c = 0, std::string m = {}, nlohmann::json d = nullptr) : code(c), msg(std::move(m)), data(std::move(d)) {}
        int code;
        std::string msg;
        nlohmann::json data;
        std::string text; // the data already written out, in place of `data`
    };
    using Handler = std::function<Answer(const Account& caller, const RequestRecord& body)>;
    // A protocol route behind a token: the fault mode first, then the body
    // against its record (none: a GET without a body), then the token.
    void Protocol(const char* path, const RequestSchema* schema, bool writes, Handler handler);
    void Routes();
    void FileRoute();
    void Dispatch();
    void ControlRoutes();

    // ---- one function per route ----------------------------------------------
    void NowTime(const httplib::Request& req, httplib::Response& res);
    void Login(const httplib::Request& req, httplib::Response& res);
    void CollectLogs(const httplib::Request& req, httplib::Response& res);
    Answer PublicData(const Account& caller, const RequestRecord& body);
    Answer Unregister(const Account& caller, const RequestRecord& body);
    Answer SetUserExt(const Account& caller, const RequestRecord& body);
    Answer MarkDataUploaded(const Account& caller, const RequestRecord& body);
    Answer Attachments(const Account& caller, const RequestRecord& body);
    Answer PrivateExists(const Account& caller, const RequestRecord& body);
    Answer SendGameData(const Account& caller, const RequestRecord& body);
    Answer GetGameData(const Account& caller, const RequestRecord& body);
    Answer GetAllGameData(const Account& caller, const RequestRecord& body);
    Answer DeleteGameData(const Account& caller, const RequestRecord& body);
    Answer GameDataVersions(const Account& caller, const RequestRecord& body);
    Answer VisitGameData(const Account& caller, const RequestRecord& body);
    Answer SafeBind(const Account& caller, const RequestRecord& body);
    Answer UnsafeBind(const Account& caller, const RequestRecord& body);
    Answer BindGuest(const Account& caller, const RequestRecord& body, bool forced);

    // Applies the fault; true when the request was answered by it.
    bool Misbehave(const httplib::Request& req, httplib::Response& res);
    bool IsOwnHost(const httplib::Request& req) const;

    DevStore& store_;
    Options options_;
    FaultMode faults_;
    httplib::Server http_;
    // Path → handler of a protocol route, by method.
    using RouteTable = std::unordered_map<std::string, httplib::Server::Handler>;
    RouteTable gets_, posts_;
    // "METHOD /path" → handler of a control route.
    std::map<std::string, httplib::Server::Handler> control_;
    int port_ = 0;
    std::array<std::string, 2> hosts_; // the Host headers of this address
};

} // namespace DevServer
