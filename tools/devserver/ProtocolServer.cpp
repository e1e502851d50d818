#include "tools/devserver/ProtocolServer.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

namespace DevServer {

namespace {

using nlohmann::json;

// Codes of a lost login, as the client knows them.
constexpr int kTokenMissing = 1004;
constexpr int kTokenInvalid = 1006;
constexpr int kTokenReplaced = 1019;
constexpr int kBadRequest = 1001;

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Reply(httplib::Response& res, int code, const std::string& msg, const json& data = nullptr) {
    json body{{"code", code}, {"msg", msg}};
    if (!data.is_null()) body["data"] = data;
    res.set_content(body.dump(), "application/json");
}

// The request body as a JSON object; a GET has none.
std::optional<json> BodyOf(const httplib::Request& req) {
    if (req.body.empty()) return json::object();
    json body = json::parse(req.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return std::nullopt;
    return body;
}

std::string TextOf(const json& body, const char* name) {
    const auto member = body.find(name);
    return member != body.end() && member->is_string() ? member->get<std::string>() : std::string();
}

std::vector<std::string> KeysOf(const json& body, const char* name = "keys") {
    std::vector<std::string> keys;
    if (const auto member = body.find(name); member != body.end() && member->is_array())
        for (const json& key : *member)
            if (key.is_string()) keys.push_back(key.get<std::string>());
    return keys;
}

json LoginData(const Account& account, const std::string& token, bool isNew, bool isNewDevice) {
    return json{{"uid", account.uid},       {"shortId", std::to_string(account.uid % 1000000)},
                {"isNewPlayer", isNew},     {"isDataUploaded", account.isDataUploaded},
                {"isNewDevice", isNewDevice}, {"userId", account.userId},
                {"attachment", account.attachment}, {"token", token},
                {"userExt", account.userExt}, {"openId", ""},
                {"lobby", 0},               {"haroute", json::array()},
                {"lobbyHost", ""},          {"param", ""}};
}

std::string GuestName(const std::string& deviceId) {
    char text[32];
    std::snprintf(text, sizeof text, "guest-%016zx", std::hash<std::string>{}(deviceId));
    return text;
}

} // namespace

ProtocolServer::ProtocolServer(DevStore& store, std::string filesFolder)
    : store_(store), filesFolder_(std::move(filesFolder)) {
    // Idle connections go soon, so a stop never waits long for them.
    http_.set_keep_alive_timeout(1);
    Routes();
    ControlRoutes();
}

int ProtocolServer::Bind(int port) {
    if (port == 0) return http_.bind_to_any_port("127.0.0.1");
    return http_.bind_to_port("127.0.0.1", port) ? port : -1;
}

bool ProtocolServer::Misbehave(httplib::Response& res) {
    const Fault fault = faults_.Take();
    switch (fault.kind) {
        case Fault::Kind::None: return false;
        case Fault::Kind::Delay:
            std::this_thread::sleep_for(std::chrono::seconds(fault.value));
            return false;
        case Fault::Kind::Refuse:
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

void ProtocolServer::Routes() {
    using Handler = std::function<void(const Account&, const json&, httplib::Response&)>;
    // A protocol route: the fault mode first, then the body, then the token.
    auto route = [this](const char* path, bool post, Handler handler) {
        auto serve = [this, handler](const httplib::Request& req, httplib::Response& res) {
            if (Misbehave(res)) return;
            const auto body = BodyOf(req);
            if (!body) return Reply(res, kBadRequest, "the body is not a JSON object");
            std::int64_t uid = 0;
            switch (store_.Check(req.get_header_value("token"), uid)) {
                case TokenState::Missing: return Reply(res, kTokenMissing, "no token");
                case TokenState::Unknown: return Reply(res, kTokenInvalid, "token not valid");
                case TokenState::Replaced: return Reply(res, kTokenReplaced, "token replaced");
                case TokenState::Valid: break;
            }
            const auto account = store_.FindUid(uid);
            if (!account) return Reply(res, kTokenInvalid, "no such account");
            handler(*account, *body, res);
        };
        if (post) http_.Post(path, serve);
        else http_.Get(path, serve);
    };

    http_.Get("/sys/nowTime", [this](const httplib::Request&, httplib::Response& res) {
        if (Misbehave(res)) return;
        Reply(res, 0, "ok", json{{"nowTime", NowMs()}});
    });

    http_.Post("/auth/login", [this](const httplib::Request& req, httplib::Response& res) {
        if (Misbehave(res)) return;
        const auto body = BodyOf(req);
        if (!body) return Reply(res, kBadRequest, "the body is not a JSON object");
        const std::string deviceId = TextOf(*body, "deviceID");
        std::string userId = TextOf(*body, "userId");
        if (userId.empty() && deviceId.empty()) return Reply(res, kBadRequest, "userId or deviceID needed");
        // A guest's account name stands for the device without showing its id.
        if (userId.empty()) userId = GuestName(deviceId);
        bool made = false;
        const Account account = store_.FindOrCreate(userId, deviceId, made);
        const std::string token = store_.IssueToken(account.uid);
        Reply(res, 0, "ok", LoginData(account, token, made, !made && account.deviceId != deviceId));
    });

    route("/data/private/update", true, [this](const Account& account, const json& body, httplib::Response& res) {
        const auto datas = body.find("Datas");
        if (datas == body.end() || !datas->is_object()) return Reply(res, kBadRequest, "Datas missing");
        const json versions = body.value("Versions", json::object());
        json stored = json::object(), refused = json::array();
        for (const auto& [key, text] : datas->items()) {
            if (!text.is_string()) return Reply(res, kBadRequest, "a data text is not a string");
            std::optional<int> version;
            if (const auto v = versions.find(key); v != versions.end() && v->is_number_integer()) version = v->get<int>();
            bool accepted = false;
            stored[key] = store_.Store(account.uid, key, text.get<std::string>(), version, accepted);
            if (!accepted) refused.push_back(key);
        }
        Reply(res, 0, "ok", json{{"version", stored}, {"refused", refused}});
    });

    auto dataReply = [](const std::map<std::string, StoredData>& found) {
        json data = json::object(), versions = json::object();
        for (const auto& [key, entry] : found) {
            data[key] = entry.text;
            versions[key] = entry.version;
        }
        return json{{"data", data}, {"version", versions}};
    };
    route("/data/private/get", true, [this, dataReply](const Account& account, const json& body, httplib::Response& res) {
        Reply(res, 0, "ok", dataReply(store_.Load(account.uid, KeysOf(body))));
    });
    route("/data/private/getall", false, [this, dataReply](const Account& account, const json&, httplib::Response& res) {
        Reply(res, 0, "ok", dataReply(store_.LoadAll(account.uid)));
    });
    route("/data/private/delete", false, [this](const Account& account, const json&, httplib::Response& res) {
        store_.DeleteAll(account.uid);
        Reply(res, 0, "ok");
    });
    route("/data/private/version", true, [this](const Account& account, const json& body, httplib::Response& res) {
        json versions = json::object();
        for (const auto& [key, entry] : store_.Load(account.uid, KeysOf(body))) versions[key] = entry.version;
        Reply(res, 0, "ok", json{{"version", versions}});
    });
    route("/data/private/exists", false, [](const Account& account, const json&, httplib::Response& res) {
        Reply(res, 0, "ok", json{{"uid", account.uid}, {"exists", true}});
    });
    route("/data/visit/get", true, [this](const Account&, const json& body, httplib::Response& res) {
        const std::int64_t uid = body.value("uid", std::int64_t{0});
        json data = json::object();
        for (const auto& [key, entry] : store_.Load(uid, KeysOf(body))) data[key] = entry.text;
        Reply(res, 0, "ok", json{{"uid", uid}, {"data", data}});
    });
    for (const char* path : {"/data/public/update", "/data/public/get", "/data/public/delete"})
        route(path, false, [](const Account&, const json&, httplib::Response& res) { Reply(res, 0, "ok"); });

    // A bind moves a guest onto a user account; the guest's tokens stop
    // working with "replaced".
    auto bind = [this](bool forced) {
        return [this, forced](const Account& caller, const json& body, httplib::Response& res) {
            const std::string userId = TextOf(body, "userId");
            std::string guestId = TextOf(body, "guestUserId");
            if (userId.empty()) return Reply(res, kBadRequest, "userId needed");
            if (guestId.empty()) guestId = caller.userId;
            const auto guest = store_.Find(guestId);
            if (!guest) return Reply(res, kBadRequest, "no such guest");
            bool made = false;
            const Account target = store_.FindOrCreate(userId, guest->deviceId, made);
            if (made || (forced && body.value("keepGuestUserId", false))) store_.CopyData(guest->uid, target.uid);
            if (forced) store_.SetAttachment(target.uid, TextOf(body, "attachment"));
            if (guest->uid != target.uid) store_.ReplaceTokens(guest->uid);
            const std::string token = store_.IssueToken(target.uid);
            Reply(res, 0, "ok", json{{"uid", target.uid}, {"userId", target.userId}, {"token", token}});
        };
    };
    route("/data/bind", true, bind(false));
    route("/auth/unsafe/bind", true, bind(true));

    route("/data/unreg", true, [this](const Account& account, const json& body, httplib::Response& res) {
        // Mode 1 unregisters, any other mode takes it back.
        const int state = body.value("mode", 0) == 1 ? 1 : 0;
        const std::int64_t at = state ? NowMs() : 0;
        store_.SetUnregistered(account.uid, state, at);
        Reply(res, 0, "ok", json{{"timeUnReg", at}, {"uid", account.uid}, {"state", state}, {"userId", account.userId}});
    });
    route("/data/user/ext", true, [this](const Account& account, const json& body, httplib::Response& res) {
        store_.SetExt(account.uid, TextOf(body, "userExt"));
        Reply(res, 0, "ok");
    });
    route("/data/user/uploaded", false, [this](const Account& account, const json&, httplib::Response& res) {
        store_.MarkDataUploaded(account.uid);
        Reply(res, 0, "ok");
    });
    route("/data/attachment/get", false, [](const Account& account, const json&, httplib::Response& res) {
        json list = json::array();
        if (!account.attachment.empty()) list.push_back(json{{"attachment", account.attachment}, {"userId", account.userId}});
        Reply(res, 0, "ok", json{{"list", list}});
    });

    // The remote log: its reply code is a text.
    http_.Post("/api/logs/collect", [this](const httplib::Request& req, httplib::Response& res) {
        if (Misbehave(res)) return;
        const json body = json::parse(req.body, nullptr, false);
        auto answer = [&res](const char* code, const char* msg) {
            res.set_content(json{{"code", code}, {"msg", msg}}.dump(), "application/json");
        };
        if (!body.is_object() || !body.contains("data") || !body["data"].is_array()) return answer("1", "bad batch");
        std::vector<LogRecord> records;
        for (const json& r : body["data"]) {
            if (!r.is_object()) return answer("1", "bad record");
            records.push_back(LogRecord{TextOf(body, "uuid"), TextOf(r, "time"), TextOf(r, "appver"), TextOf(r, "pkg"),
                                        TextOf(r, "dev_id"), TextOf(r, "message"), TextOf(r, "zel_id"),
                                        r.value("seq", 0)});
        }
        store_.AddLogs(records);
        answer("0", "ok");
    });

    if (!filesFolder_.empty() && !http_.set_mount_point("/files", filesFolder_))
        std::fprintf(stderr, "devserver: the files folder %s does not exist\n", filesFolder_.c_str());
}

void ProtocolServer::ControlRoutes() {
    http_.Post("/dev/fault", [this](const httplib::Request& req, httplib::Response& res) {
        int count = -1;
        const auto fault = Fault::Parse(req.get_param_value("mode"), &count);
        if (!fault) {
            res.status = 400;
            return res.set_content("unknown mode", "text/plain");
        }
        faults_.Set(*fault, count);
        res.set_content("ok", "text/plain");
    });
    http_.Get("/dev/account", [this](const httplib::Request& req, httplib::Response& res) {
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
    });
    http_.Get("/dev/logs", [this](const httplib::Request&, httplib::Response& res) {
        json records = json::array();
        for (const LogRecord& r : store_.Logs())
            records.push_back(json{{"batch", r.batch}, {"dev_id", r.devId}, {"message", r.message}, {"seq", r.seq}});
        res.set_content(records.dump(), "application/json");
    });
    http_.Post("/dev/expire", [this](const httplib::Request& req, httplib::Response& res) {
        const auto account = store_.Find(req.get_param_value("userId"));
        if (account) store_.ExpireTokens(account->uid);
        res.status = account ? 200 : 404;
    });
}

} // namespace DevServer
