/*
 * Answers the client's protocol over HTTP on top of DevStore. A request first passes the host
 * check and the control table; then, apart from the files, one pattern per method looks its path
 * up in gets_ or posts_. Routes behind a token go through Protocol, which applies a set fault,
 * reads the body, checks the token and calls the handler, and sends the handler's Answer only
 * after the store's work is done. Login, the clock and the log route do these steps themselves,
 * without a token. Bind has to run before requests are served, since it fills in the host names
 * they are compared with.
 */
#include "tools/devserver/ProtocolServer.h"

#include "tools/devserver/ListenQueue.h"
#include "tools/devserver/RequestSchema.h"

#include "data/text/JsonText.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace DevServer {

namespace {

using nlohmann::json;

// Codes of a lost login, as the client knows them, and of a bad request.
constexpr int kTokenMissing = 1004;
constexpr int kTokenInvalid = 1006;
constexpr int kTokenReplaced = 1019;
constexpr int kBadRequest = 1001;
constexpr int kNotAllowed = 1003;

// Guest accounts are named by the server, never by a client.
constexpr const char* kGuestPrefix = "guest-";

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Null data leaves the "data" member out altogether. The HTTP status is not touched, so a refusal
// by code still reaches the client as an ordinary JSON reply.
void Reply(httplib::Response& res, int code, const std::string& msg, json data = nullptr) {
    json body{{"code", code}, {"msg", msg}};
    if (!data.is_null()) body["data"] = std::move(data);
    res.set_content(body.dump(), "application/json");
}

// The replies every session sends most are written straight, byte for byte
// as the JSON library writes them: members sorted, texts escaped alike (the
// texts came through its parser, so they are valid UTF-8).
std::string& AppendQuoted(std::string& out, const std::string& text) {
    Framework::Tools::JsonText::AppendQuoted(out, text);
    return out;
}

const char* Flag(bool value) { return value ? "true" : "false"; }

// `dataText` goes in as it is, so it must already be complete JSON. The members stand in the order
// code, data, msg to match Reply's sorted output. The 32 spare bytes cover the fixed parts: 24 for
// names and punctuation, 2 for the quotes around msg, and a code of four digits make 30; escapes
// in msg may still make the string grow.
void ReplyWritten(httplib::Response& res, int code, const std::string& msg, const std::string& dataText) {
    std::string body;
    body.reserve(dataText.size() + msg.size() + 32);
    body.append("{\"code\":").append(std::to_string(code)).append(",\"data\":").append(dataText);
    AppendQuoted(body.append(",\"msg\":"), msg).append("}");
    res.set_content(std::move(body), "application/json");
}

// The body read into its record; a fault text when it does not fit.
std::optional<std::string> ReadBody(const httplib::Request& req, const RequestSchema* schema, RequestRecord& body) {
    // A null schema stands for a request without a body, so even one stray byte is a fault. The
    // record is left untouched in that case, and handlers of such routes must not read fields from
    // it.
    if (!schema) return req.body.empty() ? std::nullopt : std::optional<std::string>("this request has no body");
    body = RequestRecord(*schema);
    return schema->Read(req.body, body);
}

// A header's value where it lies; empty when it is not there.
const std::string& HeaderOf(const httplib::Request& req, const char* name) {
    // Static because a reference is returned: a local empty string would be gone before the caller
    // reads it. A missing header and an empty one look the same to callers.
    static const std::string none;
    const auto header = req.headers.find(name);
    return header == req.headers.end() ? none : header->second;
}

// Members are written in alphabetical order, as the JSON library would sort them; a new one has to
// go in at its sorted place. shortId is the uid's last six digits without padding: uid 12345678
// gives "345678", uid 2000007 gives "7".
std::string LoginText(const Account& account, const std::string& token, bool isNew, bool isNewDevice) {
    std::string text;
    text.reserve(320);
    AppendQuoted(text.append("{\"attachment\":"), account.attachment);
    text.append(",\"haroute\":[],\"isDataUploaded\":").append(Flag(account.isDataUploaded));
    text.append(",\"isNewDevice\":").append(Flag(isNewDevice)).append(",\"isNewPlayer\":").append(Flag(isNew));
    text.append(",\"lobby\":0,\"lobbyHost\":\"\",\"openId\":\"\",\"param\":\"\",\"shortId\":\"");
    AppendQuoted(text.append(std::to_string(account.uid % 1000000)).append("\",\"token\":"), token);
    AppendQuoted(text.append(",\"uid\":").append(std::to_string(account.uid)).append(",\"userExt\":"), account.userExt);
    AppendQuoted(text.append(",\"userId\":"), account.userId).append("}");
    return text;
}

// The same device id gives the same name, which is how a returning visitor reaches its account
// again. The prefix's 6 characters, 16 hex digits and the closing zero take 23 of the 32 bytes.
std::string GuestName(const std::string& deviceId) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%016zx", kGuestPrefix, std::hash<std::string>{}(deviceId));
    return text;
}

// rfind from position 0 can match at the start only, so a name that merely contains the prefix
// further on is no guest.
bool IsGuest(const Account& account) { return account.userId.rfind(kGuestPrefix, 0) == 0; }

// Both members carry the same keys, one with texts and one with versions. They start as objects,
// so an account without data gets {} for each and not null.
json DataReply(const std::map<std::string, StoredData>& found) {
    json data = json::object(), versions = json::object();
    for (const auto& [key, entry] : found) {
        data[key] = entry.text;
        versions[key] = entry.version;
    }
    return json{{"data", data}, {"version", versions}};
}

} // namespace

ProtocolServer::ProtocolServer(DevStore& store, Options options) : store_(store), options_(std::move(options)) {
    // Idle connections go soon, so a stop never waits long for them.
    http_.set_keep_alive_timeout(1);
    http_.set_payload_max_length(options_.maxBodyBytes);
    // A reply leaves at once, not after the client's delayed ACK.
    http_.set_tcp_nodelay(true);
    // Enough workers for a few hundred clients; SQLite orders their writes.
    http_.new_task_queue = [] { return new httplib::ThreadPool(64); };
    // Only this address: a web page that renames itself to 127.0.0.1 (DNS
    // rebinding) still sends its own host name.
    http_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        // Comes before anything else, so the control routes and the files are covered by it too,
        // and a refused request uses up no counted fault.
        if (!IsOwnHost(req)) {
            res.status = 421;
            res.set_content("wrong host", "text/plain");
            return httplib::Server::HandlerResponse::Handled;
        }
        // The control routes read only the query: they answer before any
        // body is read, so a POST without one is fine.
        if (control_.empty() || req.path.rfind("/dev/", 0) != 0) return httplib::Server::HandlerResponse::Unhandled;
        // The key joins method and path, as in "POST /dev/fault". A /dev/ path that is not in the
        // table, or is asked with the other method, goes on to the ordinary routes and ends there
        // as a 404.
        const auto control = control_.find(req.method + " " + req.path);
        if (control == control_.end()) return httplib::Server::HandlerResponse::Unhandled;
        control->second(req, res);
        return httplib::Server::HandlerResponse::Handled;
    });
    // Whatever a handler throws becomes status 200 with code 1001, so the client reads it like any
    // other refusal. For a writing route the store has by then dropped the whole write, because
    // Together rethrows instead of keeping half of it.
    http_.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        res.status = 200;
        Reply(res, kBadRequest, "the request could not be handled");
    });
    Routes();
    // Before the protocol's routes: their pattern takes every path.
    FileRoute();
    Dispatch();
    if (options_.controlRoutes) ControlRoutes();
}

int ProtocolServer::Bind(int port) {
    port_ = BindWithQueue(http_, port, 1024);
    const std::string suffix = ":" + std::to_string(port_);
    hosts_ = {"127.0.0.1" + suffix, "localhost" + suffix};
    return port_;
}

// The comparison is exact, port included. A request without a Host header yields the empty text,
// which matches neither name.
bool ProtocolServer::IsOwnHost(const httplib::Request& req) const {
    const std::string& host = HeaderOf(req, "Host");
    return host == hosts_[0] || host == hosts_[1];
}

// True means the reply is settled and the caller must return at once; false means it goes on as
// usual. Each call may use up one of a counted fault's requests, so a route calls this once,
// before its other work.
bool ProtocolServer::Misbehave(const httplib::Request& req, httplib::Response& res) {
    const Fault fault = faults_.Take(req.path);
    switch (fault.kind) {
        case Fault::Kind::None: return false;
        case Fault::Kind::Delay:
            // Sleeps on the worker's own thread, before any store call, so a delayed request holds
            // up one of the 64 workers but no write of others.
            std::this_thread::sleep_for(std::chrono::seconds(fault.value));
            return false;
        case Fault::Kind::Refuse:
            // "refuse:1006" gives a JSON reply with code 1006, while "refuse:503" sets the HTTP
            // status 503 and leaves the body empty.
            if (fault.value >= 1000) Reply(res, fault.value, "refused by the fault mode");
            else res.status = fault.value;
            return true;
        case Fault::Kind::Garbage:
            res.set_content("<html>\x01\x02 not a reply {{{", "text/html");
            return true;
        case Fault::Kind::Empty:
            res.set_content("", "application/json");
            return true;
        case Fault::Kind::Drop:
            // Headers promise a body that never comes: the client sees a cut
            // connection, as when a reply is lost on the way.
            res.set_content_provider(64, "application/json",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
            return true;
    }
    return false;
}

// Wraps a handler in the steps the token routes share and files it by method: with a schema the
// route becomes a POST, without one a GET. The fault comes first, so a refused or dropped request
// changes nothing in the store.
void ProtocolServer::Protocol(const char* path, const RequestSchema* schema, bool writes, Handler handler) {
    auto serve = [this, schema, writes, handler](const httplib::Request& req, httplib::Response& res) {
        if (Misbehave(req, res)) return;
        RequestRecord body;
        if (const auto fault = ReadBody(req, schema, body)) return Reply(res, kBadRequest, *fault);
        const std::string& token = HeaderOf(req, "token");
        // Hashed here and not inside `handle`, because a writing route runs that under the store's
        // write lock. No token leaves the hash empty, which Check reports as Missing.
        const std::string hash = token.empty() ? std::string() : DevStore::TokenHash(token);
        Answer answer;
        // Fills in `answer` and leaves the response alone: the reply goes out only after Together
        // has returned, so no client is told of a change that was not stored. A failed check
        // returns before the handler runs.
        auto handle = [&] {
            Account account;
            switch (store_.Check(hash, account)) {
                case TokenState::Missing: return void(answer = Answer{kTokenMissing, "no token"});
                case TokenState::Unknown: return void(answer = Answer{kTokenInvalid, "token not valid"});
                case TokenState::Replaced: return void(answer = Answer{kTokenReplaced, "token replaced"});
                case TokenState::Valid: break;
            }
            answer = handler(account, body);
        };
        // A route that writes checks the token in its own transaction: one
        // commit holds the check and the change.
        if (writes) store_.Together(handle);
        else handle();
        // A handler that wrote its data as JSON text itself is sent by ReplyWritten; the others,
        // with json data or none, go through Reply. Handlers therefore set `text` or `data`, since
        // `data` is ignored once `text` is there.
        if (answer.text.empty()) Reply(res, answer.code, answer.msg, std::move(answer.data));
        else ReplyWritten(res, answer.code, answer.msg, answer.text);
    };
    (schema ? posts_ : gets_)[path] = serve;
}

// Fills the two tables that Dispatch searches. The first three routes take no token and do their
// own fault check and body reading; those in the array get both from Protocol.
void ProtocolServer::Routes() {
    using Self = ProtocolServer;
    gets_["/sys/nowTime"] = [this](const httplib::Request& req, httplib::Response& res) { NowTime(req, res); };
    posts_["/auth/login"] = [this](const httplib::Request& req, httplib::Response& res) { Login(req, res); };
    posts_["/api/logs/collect"] = [this](const httplib::Request& req, httplib::Response& res) { CollectLogs(req, res); };
    // Routes behind a token; a null schema is a GET without a body.
    constexpr bool kWrites = true, kReads = false;
    // A handler that changes the store belongs under kWrites. Under kReads the token check and the
    // change would be separate writes, and a bind in between could replace the token just
    // accepted. The schema must fit what the handler reads from the body.
    const struct {
        const char* path;
        const RequestSchema* schema;
        bool writes;
        Answer (Self::*handle)(const Account&, const RequestRecord&);
    } routes[] = {
        {"/data/public/update", nullptr, kReads, &Self::PublicData},
        {"/data/public/get", nullptr, kReads, &Self::PublicData},
        {"/data/public/delete", nullptr, kReads, &Self::PublicData},
        {"/data/unreg", &RequestSchema::LoginOut(), kWrites, &Self::Unregister},
        {"/data/user/ext", &RequestSchema::UploadUserExt(), kWrites, &Self::SetUserExt},
        {"/data/user/uploaded", nullptr, kWrites, &Self::MarkDataUploaded},
        {"/data/attachment/get", nullptr, kReads, &Self::Attachments},
        {"/data/private/exists", nullptr, kReads, &Self::PrivateExists},
        {"/data/private/update", &RequestSchema::SendGameData(), kWrites, &Self::SendGameData},
        {"/data/private/get", &RequestSchema::List(), kReads, &Self::GetGameData},
        {"/data/private/getall", nullptr, kReads, &Self::GetAllGameData},
        {"/data/private/delete", nullptr, kWrites, &Self::DeleteGameData},
        {"/data/private/version", &RequestSchema::List(), kReads, &Self::GameDataVersions},
        {"/data/visit/get", &RequestSchema::OtherList(), kReads, &Self::VisitGameData},
        {"/data/bind", &RequestSchema::CutoverLogin(), kWrites, &Self::SafeBind},
        {"/auth/unsafe/bind", &RequestSchema::CutoverLogin(), kWrites, &Self::UnsafeBind},
    };
    // `handle` is copied into the lambda because the array is local and gone when the first
    // request arrives.
    for (const auto& route : routes)
        Protocol(route.path, route.schema, route.writes, [this, handle = route.handle](const Account& caller, const RequestRecord& body) {
            return (this->*handle)(caller, body);
        });
}

// The library tries its routes' patterns one by one; the protocol's paths
// are fixed, so one pattern per method takes them all and a table finds
// the route.
void ProtocolServer::Dispatch() {
    // The tables are captured by reference, so they are searched as they stand at each request. A
    // known path asked with the wrong method is simply not in that table and gives 404.
    const auto route = [](const RouteTable& routes) {
        return [&routes](const httplib::Request& req, httplib::Response& res) {
            const auto handler = routes.find(req.path);
            if (handler == routes.end()) res.status = 404;
            else handler->second(req, res);
        };
    };
    http_.Get(".*", route(gets_));
    http_.Post(".*", route(posts_));
}

// ---- the routes ---------------------------------------------------------------------------

void ProtocolServer::NowTime(const httplib::Request& req, httplib::Response& res) {
    if (Misbehave(req, res)) return;
    if (!req.body.empty()) return Reply(res, kBadRequest, "this request has no body");
    Reply(res, 0, "ok", json{{"nowTime", NowMs()}});
}

// Logs a user or a visitor in, making the account at its first login. Finding the account, taking
// back an unregistration and storing the token form one write, so a failure midway leaves neither
// a new account without a token nor a half restored one.
void ProtocolServer::Login(const httplib::Request& req, httplib::Response& res) {
    if (Misbehave(req, res)) return;
    RequestRecord body;
    if (const auto fault = ReadBody(req, &RequestSchema::Login(), body)) return Reply(res, kBadRequest, *fault);
    const std::string& deviceId = body.Text("deviceID");
    std::string userId = body.Text("userId");
    if (userId.empty()) return Reply(res, kBadRequest, "userId needed");
    // Must stay ahead of the renaming below, which gives visitors a name with this very prefix:
    // the other way round every visitor would be refused.
    if (userId.rfind(kGuestPrefix, 0) == 0) return Reply(res, kNotAllowed, "guest names are the server's");
    // A visitor logs in under its device id; its account is named for
    // the device without showing the id.
    if (userId == deviceId) userId = GuestName(deviceId);
    bool made = false;
    Account account;
    std::string token;
    // Made before the write: the commit waits for nothing but the database.
    const DevStore::NewToken fresh = DevStore::MakeToken();
    store_.Together([&] {
        // FindOrCreate sets `made`, which the reply shows as isNewPlayer.
        account = store_.FindOrCreate(userId, deviceId, made);
        // Logging in again takes an unregistration back.
        if (account.state == 1) {
            store_.SetUnregistered(account.uid, 0, 0);
            account.state = 0;
        }
        token = store_.IssueToken(account.uid, fresh);
    });
    // An account just made never counts as seen on a new device. An existing one does when its
    // stored device id differs: kept under "A", logging in from "B" gives true.
    ReplyWritten(res, 0, "ok", LoginText(account, token, made, !made && account.deviceId != deviceId));
}

// Serves three paths that accept the request and store nothing; the token has still been checked
// by then.
ProtocolServer::Answer ProtocolServer::PublicData(const Account&, const RequestRecord&) { return Answer{0, "ok"}; }

ProtocolServer::Answer ProtocolServer::Unregister(const Account& account, const RequestRecord& body) {
    // Mode 1 unregisters (the account's tokens stop working), any other mode takes it back.
    const int state = body.Number("mode") == 1 ? 1 : 0;
    // Taking the unregistration back stores and reports time 0; the clock is read only for mode 1.
    const std::int64_t at = state ? NowMs() : 0;
    store_.SetUnregistered(account.uid, state, at);
    return Answer{0, "ok", json{{"timeUnReg", at}, {"uid", account.uid}, {"state", state}, {"userId", account.userId}}};
}

ProtocolServer::Answer ProtocolServer::SetUserExt(const Account& account, const RequestRecord& body) {
    store_.SetExt(account.uid, body.Text("userExt"));
    return Answer{0, "ok"};
}

ProtocolServer::Answer ProtocolServer::MarkDataUploaded(const Account& account, const RequestRecord&) {
    store_.MarkDataUploaded(account.uid);
    return Answer{0, "ok"};
}

ProtocolServer::Answer ProtocolServer::Attachments(const Account& account, const RequestRecord&) {
    json list = json::array();
    // An account without an attachment gets an empty list, not an entry with an empty text.
    if (!account.attachment.empty()) list.push_back(json{{"attachment", account.attachment}, {"userId", account.userId}});
    return Answer{0, "ok", json{{"list", list}}};
}

// Needs no lookup: the handler runs only after a valid token has led to the account, so the
// account exists. It does not say whether any game data is stored.
ProtocolServer::Answer ProtocolServer::PrivateExists(const Account& account, const RequestRecord&) {
    return Answer{0, "ok", json{{"uid", account.uid}, {"exists", true}}};
}

// Stores the texts and answers with their new versions, written by hand as in
// {"version":{"a":0,"b":3}}. The map hands the keys over sorted, which keeps the text as the JSON
// library would write it.
ProtocolServer::Answer ProtocolServer::SendGameData(const Account& account, const RequestRecord& body) {
    Answer answer{0, "ok"};
    std::string& text = answer.text;
    text.reserve(64);
    text.append("{\"version\":{");
    // The text ends in '{' only before the first pair; after that it ends in a version's digit, so
    // a comma goes in. Without any texts the loop is skipped and the reply is {"version":{}}.
    for (const auto& [key, version] : store_.Store(account.uid, body.TextsByKey("Datas")))
        AppendQuoted(text.append(text.back() == '{' ? "" : ","), key).append(":").append(std::to_string(version));
    text.append("}}");
    return answer;
}

ProtocolServer::Answer ProtocolServer::GetGameData(const Account& account, const RequestRecord& body) {
    return Answer{0, "ok", DataReply(store_.Load(account.uid, body.Texts("keys")))};
}

ProtocolServer::Answer ProtocolServer::GetAllGameData(const Account& account, const RequestRecord&) {
    return Answer{0, "ok", DataReply(store_.LoadAll(account.uid))};
}

ProtocolServer::Answer ProtocolServer::DeleteGameData(const Account& account, const RequestRecord&) {
    store_.DeleteAll(account.uid);
    return Answer{0, "ok"};
}

ProtocolServer::Answer ProtocolServer::GameDataVersions(const Account& account, const RequestRecord& body) {
    json versions = json::object();
    // Load brings the texts along as well; only the versions are sent.
    for (const auto& [key, entry] : store_.Load(account.uid, body.Texts("keys"))) versions[key] = entry.version;
    return Answer{0, "ok", json{{"version", versions}}};
}

// The uid is the one named in the body, not the caller's, whose account is ignored here. The reply
// carries texts without versions, unlike GetGameData.
ProtocolServer::Answer ProtocolServer::VisitGameData(const Account&, const RequestRecord& body) {
    const std::int64_t uid = body.Number("uid");
    json data = json::object();
    for (const auto& [key, entry] : store_.Load(uid, body.Texts("keys"))) data[key] = entry.text;
    return Answer{0, "ok", json{{"uid", uid}, {"data", data}}};
}

// Unforced, the bind ignores keepGuestUserId and leaves the target's attachment as it was.
ProtocolServer::Answer ProtocolServer::SafeBind(const Account& caller, const RequestRecord& body) {
    return BindGuest(caller, body, false);
}

ProtocolServer::Answer ProtocolServer::UnsafeBind(const Account& caller, const RequestRecord& body) {
    return BindGuest(caller, body, true);
}

// A bind moves the caller's own guest account onto a user account; the
// guest's tokens then stop working with "replaced". The guest's data goes
// only into an account the bind makes: an existing one keeps its own.
ProtocolServer::Answer ProtocolServer::BindGuest(const Account& caller, const RequestRecord& body, bool forced) {
    const std::string& userId = body.Text("userId");
    const std::string& guestId = body.Text("guestUserId");
    const std::int64_t guestUid = body.Number("guestUid");
    // Set, it turns a bind onto an existing account into a refusal instead of a plain switch to
    // that account.
    const bool keep = forced && body.Flag("keepGuestUserId");
    if (userId.empty()) return Answer{kBadRequest, "userId needed"};
    if (!IsGuest(caller)) return Answer{kNotAllowed, "only a guest account is bound"};
    // An empty id or a uid of 0 means the client did not give it; what it gives must be the
    // caller's. For a caller with uid 7, guestUid 0 and 7 pass and 8 is refused.
    if ((!guestId.empty() && guestId != caller.userId) || (guestUid != 0 && guestUid != caller.uid))
        return Answer{kNotAllowed, "the guest is not the caller's"};
    if (userId.rfind(kGuestPrefix, 0) == 0) return Answer{kNotAllowed, "a guest is not bound onto a guest"};
    const auto existing = store_.Find(userId);
    // The last refusal, and it has to stay ahead of the first change: returning an Answer is not a
    // throw, so Together would keep whatever had been written before it.
    if (keep && existing) return Answer{kNotAllowed, "the account has data of its own"};
    bool made = false;
    const Account target = store_.FindOrCreate(userId, caller.deviceId, made);
    // Only for an account made just now, since CopyData writes over the target's keys.
    if (made) store_.CopyData(caller.uid, target.uid);
    if (forced) store_.SetAttachment(target.uid, body.Text("attachment"));
    // The caller is a guest and the target is not, so these are two accounts and the token issued
    // next is not among those replaced.
    store_.ReplaceTokens(caller.uid);
    const std::string token = store_.IssueToken(target.uid);
    return Answer{0, "ok", json{{"uid", target.uid}, {"userId", target.userId}, {"token", token}}};
}

// The remote log: its reply code is a text.
void ProtocolServer::CollectLogs(const httplib::Request& req, httplib::Response& res) {
    if (Misbehave(req, res)) return;
    auto answer = [&res](const char* code, const std::string& msg) {
        res.set_content(json{{"code", code}, {"msg", msg}}.dump(), "application/json");
    };
    RequestRecord body;
    if (const auto fault = ReadBody(req, &RequestSchema::LogBatch(), body)) return answer("1", *fault);
    std::vector<LogRecord> records;
    // Each record takes its batch from the body's uuid and the rest from its own fields. They are
    // gathered first and handed to the store in one call.
    for (const RequestRecord& r : body.Records("data"))
        records.push_back(LogRecord{body.Text("uuid"), r.Text("time"), r.Text("appver"), r.Text("pkg"), r.Text("dev_id"),
                                    r.Text("message"), r.Text("zel_id"), static_cast<int>(r.Number("seq"))});
    store_.AddLogs(records);
    answer("0", "ok");
}

void ProtocolServer::FileRoute() {
    if (options_.filesFolder.empty()) return;
    std::error_code error;
    // Resolved once at the start, links included, because the handler compares it part by part
    // with paths resolved the same way. A missing folder leaves the server running without the
    // route.
    const std::filesystem::path root = std::filesystem::canonical(options_.filesFolder, error);
    if (error) {
        std::fprintf(stderr, "devserver: the files folder %s does not exist\n", options_.filesFolder.c_str());
        return;
    }
    // The path resolved, links included: only what lies inside the folder.
    http_.Get(R"(/files/(.+))", [root](const httplib::Request& req, httplib::Response& res) {
        std::error_code failed;
        const std::filesystem::path file = std::filesystem::canonical(root / req.matches[1].str(), failed);
        // Compares whole path parts, not characters: with the root /srv/files, the path
        // /srv/files2/a differs at the last root part and gives 404. When canonical fails, `file`
        // is empty and the request ends in 404 as well.
        const auto [inRoot, inFile] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
        if (failed || inRoot != root.end() || !std::filesystem::is_regular_file(file, failed)) {
            res.status = 404;
            return;
        }
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        res.set_content(content.str(), "application/octet-stream");
    });
}

// These handlers run from the pre-routing step, ahead of Misbehave and the token check. So a test
// can lift a fault while one is set, and control requests do not use up its count.
void ProtocolServer::ControlRoutes() {
    control_["POST /dev/fault"] = [this](const httplib::Request& req, httplib::Response& res) {
        int count = -1;
        // A request without the parameter gives an empty text, which Parse refuses; the fault set
        // before then stays.
        const auto fault = Fault::Parse(req.get_param_value("mode"), &count);
        if (!fault) {
            res.status = 400;
            return res.set_content("unknown mode", "text/plain");
        }
        faults_.Set(*fault, count);
        res.set_content("ok", "text/plain");
    };
    control_["GET /dev/account"] = [this](const httplib::Request& req, httplib::Response& res) {
        const auto account = store_.Find(req.get_param_value("userId"));
        if (!account) {
            res.status = 404;
            return res.set_content("{}", "application/json");
        }
        json data = json::object();
        for (const auto& [key, entry] : store_.LoadAll(account->uid))
            data[key] = json{{"text", entry.text}, {"version", entry.version}};
        res.set_content(json{{"uid", account->uid}, {"userId", account->userId}, {"data", data},
                             {"logs", store_.LogCount()}}.dump(),
                        "application/json");
    };
    control_["GET /dev/logs"] = [this](const httplib::Request&, httplib::Response& res) {
        // Starts as an array so that an empty log is sent as [] and not null.
        json records = json::array();
        for (const LogRecord& r : store_.Logs())
            records.push_back(json{{"batch", r.batch}, {"dev_id", r.devId}, {"message", r.message}, {"seq", r.seq}});
        res.set_content(records.dump(), "application/json");
    };
    control_["POST /dev/expire"] = [this](const httplib::Request& req, httplib::Response& res) {
        const auto account = store_.Find(req.get_param_value("userId"));
        // The account and its data stay; an unknown user gets 404 and nothing changes.
        if (account) store_.ExpireTokens(account->uid);
        res.status = account ? 200 : 404;
    };
}

} // namespace DevServer
