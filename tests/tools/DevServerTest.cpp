// The development server on its own: the file route other tools serve
// downloads through (ranges for resumed downloads, nothing outside its
// folder), what a restart or a kill keeps, how strictly it reads the
// protocol's records, how it keeps accounts apart, its limits, its fault
// modes and its address.
#include "tests/support/DevServerProcess.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;

// One request written by hand (no client fills in a header for it); the
// reply's status line and headers.
std::string RawRequest(int port, const std::string& request) {
    // Goes to the loopback address whatever Host the request names. The reply is read until the
    // server closes the connection, so a request should ask for "Connection: close" or the read
    // goes on waiting. When connecting or writing fails the reply stays empty, which matches no
    // status line.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
        char buffer[4096];
        // Only the bytes just read are appended, not the whole buffer; 0 (closed by the server) or
        // -1 (an error) ends the loop.
        for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) reply.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    return reply;
}

// A fixture object is made for each test, so a test has its own folder, database and server
// process. Tests talk to it over HTTP, restart or kill it through `server`, and reach into its
// database file only while it is stopped.
class DevServerTest : public ::testing::Test {
protected:
    // Runs before the server starts: it serves the folder as it finds it.
    bool Prepare() {
        // The secret lies one level above the served folder, and link.txt inside that folder
        // points at it. A check of the requested path's text alone would let the link through.
        std::filesystem::create_directories(files());
        std::ofstream(files() + "/patch.bin") << "0123456789abcdef";
        std::ofstream(folder.path() + "/secret.txt") << "not to be served";
        std::filesystem::create_symlink(folder.path() + "/secret.txt", files() + "/link.txt");
        // There is nothing to report; a value is returned only so that the call can initialise a
        // member.
        return true;
    }
    std::string files() const { return folder.path() + "/files"; }
    // The port is asked for at the call, so a client made after a restart goes to the server as it
    // runs then.
    httplib::Client Client() { return httplib::Client("127.0.0.1", server.Port()); }
    // A protocol request; the reply as JSON (null when there is none).
    json Post(const std::string& path, const std::string& token, const std::string& body) {
        // Refusals of the protocol come with status 200 and a "code" other than 0, so tests look
        // at that member. Another status or no answer gives null, and a body that is not JSON
        // gives a discarded value instead of an exception.
        auto client = Client();
        const auto reply = client.Post(path.c_str(), {{"token", token}}, body, "application/json");
        return reply && reply->status == 200 ? json::parse(reply->body, nullptr, false) : json();
    }
    std::string Upload(const std::string& token, const std::string& key, const std::string& text) {
        // Key "K" and text "x" give {"Datas":{"K":"x"}}. There is no version in it: the server
        // picks that and returns it.
        return json{{"Datas", {{key, text}}}}.dump();
    }

    // Opens the server's own database file, so callers stop or kill the server first. It returns
    // void because the ASSERT macros leave the function with a plain return.
    void Sql(const std::string& statement) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((server.DataFolder() + "/devserver.db").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // From the next start on the database refuses to store this text for
    // good, as a broken file or a full disk would.
    void RefuseTexts(const std::string& text) {
        server.Stop();
        // A trigger is part of the database file, so it outlives restarts until it is dropped.
        // Only a row with exactly this text is refused; others still go in. The text lands inside
        // a quoted SQL literal, so it must not hold a single quote.
        Sql("CREATE TRIGGER refuse BEFORE INSERT ON gamedata WHEN NEW.text = '" + text +
            "' BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
        server.Start();
    }

    ::Testing::TempFolder folder{"devserver-test"};
    // Here for its initialiser alone. Members are built in declaration order, so this runs once
    // the folder exists and before the server process starts; moved below `server`, the server
    // would start on a folder without its files.
    bool prepared = Prepare();
    ::Testing::DevServerProcess server{folder.path(), folder.path() + "/files"};
};

TEST_F(DevServerTest, FilesAreServedWholeOrByRange) {
    auto client = Client();
    const auto whole = client.Get("/files/patch.bin");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->status, 200);
    EXPECT_EQ(whole->body, "0123456789abcdef");

    // The file has 16 bytes, and the character at an offset is that offset as a hex digit. Both
    // ends of a range count, so 4-7 is four bytes; "10-" runs from 'a' to the end, and "-3" means
    // the last three bytes.
    const struct {
        const char* range;
        int status;
        const char* body;
    } cases[] = {
        {"bytes=4-7", 206, "4567"},
        {"bytes=10-", 206, "abcdef"},
        {"bytes=-3", 206, "def"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        const auto part = client.Get("/files/patch.bin", {{"Range", c.range}});
        ASSERT_TRUE(part);
        EXPECT_EQ(part->status, c.status);
        EXPECT_EQ(part->body, c.body);
    }
    // Starts at 100 in a file of 16 bytes, so no part of the range can be met: the answer must be
    // 416, not an empty 206.
    const auto beyond = client.Get("/files/patch.bin", {{"Range", "bytes=100-200"}});
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->status, 416);
}

TEST_F(DevServerTest, NothingOutsideTheFilesFolderIsServed) {
    auto client = Client();
    // A plain climb out of the folder, the same climb percent-encoded, a link that leads out, and
    // a file that is not there. All get the same 404, so the answer does not tell a hidden file
    // from a missing one.
    for (const char* path : {"/files/../secret.txt", "/files/%2e%2e/secret.txt", "/files/link.txt", "/files/missing.bin"}) {
        SCOPED_TRACE(path);
        const auto reply = client.Get(path);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 404);
        EXPECT_EQ(reply->body.find("not to be served"), std::string::npos);
    }
}

TEST_F(DevServerTest, TheServerChoosesVersionsAndKeepsWhatItAcknowledged) {
    const std::string token = server.LoginAs("kim")["token"];
    // Each accepted upload of a key counts: 0, 1, 2.
    for (int expected = 0; expected < 3; ++expected) {
        // The first upload of a key gets version 0, not 1, so after three uploads K stands at 2.
        const json reply = Post("/data/private/update", token, Upload(token, "K", "text " + std::to_string(expected)));
        ASSERT_EQ(reply["code"], 0);
        EXPECT_EQ(reply["data"]["version"]["K"], expected);
    }
    // A stop and a kill -9 right after the answer both keep it.
    for (const int signal : {SIGTERM, SIGKILL}) {
        // L is uploaded again in the second round, while K is left alone: its text and version
        // have to come through both restarts unchanged.
        SCOPED_TRACE(signal);
        ASSERT_EQ(Post("/data/private/update", token, Upload(token, "L", "last"))["code"], 0);
        server.Stop(signal);
        server.Start();
        const json reply = Post("/data/private/get", token, R"({"keys":["K","L"]})");
        EXPECT_EQ(reply["code"], 0);
        EXPECT_EQ(reply["data"]["data"]["K"], "text 2");
        EXPECT_EQ(reply["data"]["version"]["K"], 2);
        EXPECT_EQ(reply["data"]["data"]["L"], "last");
    }
    // The count goes on from what was stored.
    EXPECT_EQ(Post("/data/private/update", token, Upload(token, "K", "text 3"))["data"]["version"]["K"], 3);
}

TEST_F(DevServerTest, AKillUnderLoadLosesNothingAcknowledged) {
    // Eight clients upload numbered texts until the server is killed -9;
    // each one's last acknowledged number must be stored after a restart.
    constexpr int kClients = 8;
    std::vector<std::string> tokens;
    // Logins are finished before the load starts, so the threads only read `tokens`.
    for (int c = 0; c < kClients; ++c) tokens.push_back(server.LoginAs("load-" + std::to_string(c))["token"]);
    // -1 means that no upload was acknowledged yet. A thread writes only its own element, and the
    // main thread reads them after join, so no lock is needed.
    std::vector<int> acknowledged(kClients, -1);
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", server.Port());
            // A reply that never comes after the kill ends the wait in two seconds, so the join
            // below returns.
            client.set_read_timeout(2, 0);
            for (int n = 0; n < 100000; ++n) {
                const auto reply = client.Post("/data/private/update", {{"token", tokens[c]}},
                                               json{{"Datas", {{"K", std::to_string(n)}}}}.dump(), "application/json");
                // The first upload without a good answer ends this client. Its number is not
                // recorded, so `acknowledged` holds only what the server confirmed.
                if (!reply || json::parse(reply->body, nullptr, false).value("code", -1) != 0) return;
                acknowledged[c] = n;
            }
        });
    // Long enough for the eight clients to have uploads under way when the kill comes. The check
    // below needs at least one acknowledged upload from each, or there would be nothing to lose.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    server.Stop(SIGKILL);
    for (std::thread& t : clients) t.join();
    server.Start();
    for (int c = 0; c < kClients; ++c) {
        SCOPED_TRACE(c);
        ASSERT_GE(acknowledged[c], 0);
        const auto stored = server.Stored("load-" + std::to_string(c), "K");
        ASSERT_TRUE(stored);
        // More than the acknowledged number is fine: the kill may fall after an upload was stored
        // but before its answer arrived. With 41 acknowledged, a stored 41 or 42 passes and 40
        // means a loss.
        EXPECT_GE(std::stoi(stored->first), acknowledged[c]);
        // Texts and versions both count from 0, so they stay equal. A redo record applied twice,
        // or a version given out without its text, would pull them apart.
        EXPECT_EQ(stored->second, std::stoi(stored->first)); // one version per stored upload
    }
}

TEST_F(DevServerTest, WritesTheDatabaseRefusesAreKeptAndNoReadWaitsForThem) {
    const std::string token = server.LoginAs("pia")["token"];
    // Stored before the trigger exists, so K is a key the database already holds when the refusals
    // begin.
    ASSERT_EQ(Post("/data/private/update", token, Upload(token, "K", "first"))["code"], 0);
    RefuseTexts("refused");
    // Both acknowledged: the redo log holds them.
    ASSERT_EQ(Post("/data/private/update", token, Upload(token, "L", "refused"))["code"], 0);
    // This text is not one the trigger refuses. It follows the refused one, which shows that a
    // stuck write does not stop later uploads from being acknowledged.
    ASSERT_EQ(Post("/data/private/update", token, Upload(token, "M", "after"))["code"], 0);
    // A read that needs them answers with an error code instead of waiting for good.
    auto client = Client();
    // Turns a read that would wait for good into a missing reply, which the assertion below
    // reports.
    client.set_read_timeout(5, 0);
    const auto reply = client.Post("/data/private/get", {{"token", token}}, R"({"keys":["K","L","M"]})", "application/json");
    ASSERT_TRUE(reply) << "the read waited for the database";
    const json refused = json::parse(reply->body, nullptr, false);
    // The default of 0 makes a reply without any code fail as well. The reply must not carry data
    // either, since what the database holds at this point lacks acknowledged uploads.
    EXPECT_NE(refused.value("code", 0), 0);
    EXPECT_FALSE(refused.contains("data"));
    EXPECT_NE(server.Log().find("the database refuses the writes of redo records"), std::string::npos) << server.Log();
    // The refused records must not hold up the shutdown; they stay in the redo log for the next
    // start.
    EXPECT_TRUE(server.Stop()) << "the server did not stop";
    // Once the database takes them again, the next start stores them all.
    Sql("DROP TRIGGER refuse");
    server.Start();
    const json kept = Post("/data/private/get", token, R"({"keys":["K","L","M"]})");
    EXPECT_EQ(kept["data"]["data"], json({{"K", "first"}, {"L", "refused"}, {"M", "after"}}));
    // One upload per key, so all versions are 0. Repeated attempts to write a record must not have
    // counted as further uploads.
    EXPECT_EQ(kept["data"]["version"], json({{"K", 0}, {"L", 0}, {"M", 0}}));
}

TEST_F(DevServerTest, AKillWhileTheDatabaseRefusesWritesLeavesThemForAStartThatCanApplyThem) {
    const std::string token = server.LoginAs("pia")["token"];
    RefuseTexts("refused");
    ASSERT_EQ(Post("/data/private/update", token, Upload(token, "L", "refused"))["code"], 0);
    const std::string refusal = "the database refuses the writes of redo records";
    // Waits up to 200 times 20 ms, four seconds, for the server to report the refusal. Killing it
    // sooner could miss the state under test, a server that has already tried the write and
    // failed.
    for (int i = 0; i < 200 && server.Log().find(refusal) == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_NE(server.Log().find(refusal), std::string::npos) << server.Log();
    server.Stop(SIGKILL);
    const std::string redoFile = server.DataFolder() + "/devserver.redo";
    auto redo = [&redoFile] {
        std::ifstream in(redoFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // Read after the kill, when no process writes to the log any more.
    const std::string left = redo();
    // A start while the database still refuses them says so and ends,
    // and the redo log is as the kill left it.
    EXPECT_TRUE(server.StartIsRefused()) << server.Log();
    EXPECT_NE(server.Log().find("the database refuses the writes the redo log holds"), std::string::npos) << server.Log();
    // Compared byte by byte: a start that fails must not drop or rewrite records it could not
    // apply.
    EXPECT_EQ(redo(), left);
    Sql("DROP TRIGGER refuse");
    // The same log as in the refused start, and only the trigger is gone, so the text can come
    // from nowhere but the redo log.
    server.Start();
    const auto stored = server.Stored("pia", "L");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->first, "refused");
}

TEST_F(DevServerTest, RequestsMustBeTheProtocolsRecordsExactly) {
    const std::string token = server.LoginAs("ria")["token"];
    // The number cases lie just outside what their type can hold in size: 99999999999999999999 is
    // above the largest unsigned 64-bit value, 18446744073709551615, and 99999999999 is above the
    // 32-bit one, 4294967295. The case with members out of order has the right names and types, so
    // only the order can be what is refused.
    const struct {
        const char* what;
        const char* path;
        std::string body;
    } cases[] = {
        {"a member the record lacks", "/data/private/update", R"({"Datas":{"K":"x"},"Versions":{"K":3}})"},
        {"a missing member", "/data/private/update", "{}"},
        {"a data text that is an object", "/data/private/update", R"({"Datas":{"K":{"v":1}}})"},
        {"keys that are not texts", "/data/private/get", R"({"keys":[1]})"},
        {"a uid that is a text", "/data/visit/get", R"({"uid":"abc","keys":[]})"},
        {"a uid beyond 64 bits", "/data/visit/get", R"({"uid":99999999999999999999,"keys":[]})"},
        {"a mode that is a text", "/data/unreg", R"({"mode":"1","userId":null})"},
        {"a mode beyond 32 bits", "/data/unreg", R"({"mode":99999999999,"userId":null})"},
        {"members out of order", "/data/unreg", R"({"userId":null,"mode":1})"},
        {"a flag that is a number", "/data/bind",
         R"({"userId":"x","guestUserId":null,"guestUid":0,"keepGuestUserId":0,"attachment":null})"},
        {"not JSON", "/data/user/ext", "{userExt:"},
        {"an array", "/data/user/ext", "[]"},
        {"a login without its user id", "/auth/login",
         R"({"userId":null,"userCategory":null,"userExt":null,"phone":null,"channel":null,"env":null,)"
         R"("packVersion":null,"deviceID":"d","packId":null,"os":null})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The token is a good one, so the 1001 is owed to the body and not to the login.
        const json reply = Post(c.path, token, c.body);
        EXPECT_EQ(reply["code"], 1001) << reply.dump();
    }
    // The log route answers with its own text code; its records are checked inside the batch.
    for (const char* batch : {
             R"({"uuid":"u","data":[{"time":"","appver":"","pkg":"","dev_id":"","message":"m","zel_id":"","seq":"x"}]})",
             R"({"uuid":"u","data":[{"time":"","appver":"","pkg":"","dev_id":"","message":"m","zel_id":""}]})",
             R"({"uuid":"u","data":["m"]})",
         }) {
        // In turn: a `seq` that is a text, a record without `seq`, and an element that is a text
        // instead of a record.
        SCOPED_TRACE(batch);
        EXPECT_EQ(Post("/api/logs/collect", "", batch)["code"], "1");
    }
    // A route without a body takes none; and the server is still up and nothing was stored.
    auto client = Client();
    const auto withBody = client.Get("/sys/nowTime");
    ASSERT_TRUE(withBody);
    EXPECT_EQ(json::parse(withBody->body)["code"], 0);
    // The first case above carried a K next to its extra member, so finding none shows that a
    // refused record is not stored in part.
    EXPECT_FALSE(server.Stored("ria", "K"));
    EXPECT_EQ(Post("/data/private/update", token, Upload(token, "K", "x"))["code"], 0);
}

TEST_F(DevServerTest, TokensAreCheckedOnEveryDataRoute) {
    // No token and an unknown token have codes of their own, 1004 and 1006.
    EXPECT_EQ(Post("/data/private/get", "", R"({"keys":[]})")["code"], 1004);
    EXPECT_EQ(Post("/data/private/get", "made-up", R"({"keys":[]})")["code"], 1006);
    // A visitor logs in under its device id; the server names its account
    // without showing the id.
    const json guest = server.LoginAs("dev-9", "dev-9");
    const std::string guestToken = guest["token"];
    // Searching backwards from position 0 can only match at the start, so this asks for the prefix
    // "guest-".
    EXPECT_EQ(guest["userId"].get<std::string>().rfind("guest-", 0), 0u);
    EXPECT_EQ(guest["userId"].get<std::string>().find("dev-9"), std::string::npos);
    // A bind moves the guest onto the account: the guest's token is replaced.
    const json bind = Post("/data/bind", guestToken,
                           R"({"userId":"lee","guestUserId":null,"guestUid":0,"keepGuestUserId":false,"attachment":null})");
    EXPECT_EQ(bind["code"], 0);
    EXPECT_EQ(bind["data"]["userId"], "lee");
    // 1019 tells a client that its token was replaced by a bind, as opposed to the 1006 of a token
    // that is unknown or no longer valid.
    EXPECT_EQ(Post("/data/private/get", guestToken, R"({"keys":[]})")["code"], 1019);
    // An unregistered account's tokens stop working.
    const std::string leeToken = bind["data"]["token"];
    EXPECT_EQ(Post("/data/unreg", leeToken, R"({"mode":1,"userId":"lee"})")["code"], 0);
    EXPECT_EQ(Post("/data/private/get", leeToken, R"({"keys":[]})")["code"], 1006);
    // A restart keeps each token's state.
    server.Stop(SIGKILL);
    server.Start();
    EXPECT_EQ(Post("/data/private/get", guestToken, R"({"keys":[]})")["code"], 1019);
    EXPECT_EQ(Post("/data/private/get", leeToken, R"({"keys":[]})")["code"], 1006);
    // Tokens issued after the restart work: the bind's mark lies behind them.
    const std::string again = server.LoginAs("dev-9", "dev-9")["token"];
    EXPECT_EQ(Post("/data/private/get", again, R"({"keys":[]})")["code"], 0);
    // An expiry by hand reaches every token issued before it, and none after.
    const std::string first = server.LoginAs("kai")["token"], second = server.LoginAs("kai")["token"];
    auto control = Client();
    ASSERT_EQ(control.Post("/dev/expire?userId=kai", "", "text/plain")->status, 200);
    // Logged in right after the expiry, so a cut-off reaching even slightly past its own moment
    // would turn this token into a 1006.
    const std::string third = server.LoginAs("kai")["token"];
    // The first entry is spelled out as a pair so that the type of the list is known; the others
    // follow it.
    for (const auto& [token, code] : {std::pair{first, 1006}, {second, 1006}, {third, 0}})
        EXPECT_EQ(Post("/data/private/get", token, R"({"keys":[]})")["code"], code);
    // Nobody logs in under a name of the server's guests.
    auto client = Client();
    // Uses the exact name the server gave the guest above, which a client has seen in its login
    // reply.
    const auto taken = client.Post("/auth/login", ::Testing::DevServerProcess::LoginBody(guest["userId"]), "application/json");
    EXPECT_NE(json::parse(taken->body)["code"], 0);
}

TEST_F(DevServerTest, RepliesAreTheJsonLibrarysTextByteForByte) {
    // Texts that need escapes, and one beyond ASCII, in every member a client wrote.
    const std::string odd = "a\"b\\c\n\x01 \xc3\xa9";
    auto client = Client();
    const auto login = client.Post("/auth/login", ::Testing::DevServerProcess::LoginBody(odd), "application/json");
    ASSERT_TRUE(login);
    const json data = json::parse(login->body)["data"];
    EXPECT_EQ(data["userId"], odd);
    // Parsing and writing again gives the same bytes only if the reply has the library's sorted
    // members, no spaces and the same escapes.
    EXPECT_EQ(json::parse(login->body).dump(), login->body);
    const std::string token = data["token"];
    ASSERT_EQ(Post("/data/user/ext", token, json{{"userExt", odd}}.dump())["code"], 0);
    // Sent with the odd key beside B and A. The reply lists them by byte value: 'A' is 0x41, 'B'
    // 0x42 and the odd key starts with 'a', 0x61.
    const auto upload = client.Post("/data/private/update", {{"token", token}},
                                    json{{"Datas", {{odd, "x"}, {"B", "y"}, {"A", "z"}}}}.dump(), "application/json");
    ASSERT_TRUE(upload);
    EXPECT_EQ(upload->body, R"({"code":0,"data":{"version":{"A":0,"B":0,"a\"b\\c\n\u0001 é":0}},"msg":"ok"})");
    // The first login came before the userExt was set, so only this one can show that text in a
    // login reply.
    const auto again = client.Post("/auth/login", ::Testing::DevServerProcess::LoginBody(odd), "application/json");
    EXPECT_EQ(json::parse(again->body).dump(), again->body);
    EXPECT_EQ(json::parse(again->body)["data"]["userExt"], odd);
}

TEST_F(DevServerTest, AStoreOfTheVersionBeforeKeepsItsValidTokensAndData) {
    // The fixture has already started a server with a store of its own. It is stopped and its
    // folder removed, so the tables made below are the only ones the next start finds.
    server.Stop();
    std::filesystem::remove_all(server.DataFolder());
    std::filesystem::create_directories(server.DataFolder());
    // Writes a token as the older store kept it: SHA-256 in lower-case hex, 32 bytes as 64 digits,
    // the high half of a byte first. A byte 0xa7 becomes "a7". Upper case would be another text
    // and the lookup would miss it.
    auto hash = [](const std::string& token) {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_Digest(token.data(), token.size(), digest, &length, EVP_sha256(), nullptr);
        std::string hex;
        for (unsigned int i = 0; i < length; ++i) hex += "0123456789abcdef"[digest[i] >> 4], hex += "0123456789abcdef"[digest[i] & 15];
        return hex;
    };
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((server.DataFolder() + "/devserver.db").c_str(), &db), SQLITE_OK);
    // One hour ahead, so neither token row can be turned down for its age and only the state tells
    // them apart.
    const std::string far = std::to_string(std::time(nullptr) + 3600);
    // Two token rows for one account, state 1 for the valid and 2 for the replaced one. The
    // version of 4 is one the server would not give to a first upload, so finding it again shows
    // that the row was carried over and not written anew.
    const std::string older =
        "CREATE TABLE accounts (uid INTEGER PRIMARY KEY AUTOINCREMENT, userId TEXT UNIQUE NOT NULL, deviceId TEXT,"
        " userExt TEXT DEFAULT '', attachment TEXT DEFAULT '', isDataUploaded INTEGER DEFAULT 0, state INTEGER DEFAULT 0,"
        " timeUnReg INTEGER DEFAULT 0);"
        "CREATE TABLE token_hashes (hash TEXT PRIMARY KEY, uid INTEGER NOT NULL, state INTEGER NOT NULL,"
        " expires INTEGER NOT NULL) WITHOUT ROWID;"
        "CREATE TABLE gamedata (uid INTEGER NOT NULL, key TEXT NOT NULL, text TEXT NOT NULL, version INTEGER NOT NULL,"
        " PRIMARY KEY (uid, key)) WITHOUT ROWID;"
        "INSERT INTO accounts (uid, userId, deviceId) VALUES (100001, 'old', 'old-phone');"
        "INSERT INTO gamedata VALUES (100001, 'K', 'kept', 4);"
        "INSERT INTO token_hashes VALUES ('" + hash("valid") + "', 100001, 1, " + far + "),"
        " ('" + hash("replaced") + "', 100001, 2, " + far + ");";
    ASSERT_EQ(sqlite3_exec(db, older.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    server.Start();

    const json kept = Post("/data/private/get", "valid", R"({"keys":["K"]})");
    EXPECT_EQ(kept["code"], 0);
    EXPECT_EQ(kept["data"]["data"]["K"], "kept");
    EXPECT_EQ(kept["data"]["version"]["K"], 4);
    // Same account and same expiry as the valid token: the refusal can only come from the stored
    // state.
    EXPECT_NE(Post("/data/private/get", "replaced", R"({"keys":[]})")["code"], 0);
    // Binds and logins go on as in a new store, after a restart too.
    const std::string fresh = server.LoginAs("old")["token"];
    server.Stop();
    server.Start();
    EXPECT_EQ(Post("/data/private/get", fresh, R"({"keys":[]})")["code"], 0);
    EXPECT_EQ(Post("/data/private/get", "valid", R"({"keys":[]})")["code"], 0);
}

TEST_F(DevServerTest, TokensAndDeviceIdsAreKeptFromOtherEyes) {
    const std::string token = server.LoginAs("una", "device-una")["token"];
    // The search below covers the database file only, so what was written has to be in it by then.
    server.Stop(); // the journal is folded into the file
    std::ifstream file(server.DataFolder() + "/devserver.db", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    // The token as the client holds it must not be in the file. The device id is found there,
    // which also proves that the bytes searched do hold this account.
    EXPECT_EQ(bytes.str().find(token), std::string::npos);
    EXPECT_NE(bytes.str().find("device-una"), std::string::npos);
    // An exact match: the owner may read, write and enter the folder, and group and others have no
    // rights at all.
    EXPECT_EQ(std::filesystem::status(server.DataFolder()).permissions(), std::filesystem::perms::owner_all);
}

TEST_F(DevServerTest, ABindActsOnlyOnTheCallersOwnGuest) {
    // The victim: an account with data and a working token, and its own guest.
    const json victim = server.LoginAs("vic");
    const std::string victimToken = victim["token"];
    ASSERT_EQ(Post("/data/private/update", victimToken, Upload(victimToken, "K", "victim's"))["code"], 0);
    // A guest of another device: the cases below name it once by user id and once by uid, the two
    // ways a bind can point at a guest.
    const json victimGuest = server.LoginAs("vic-phone", "vic-phone");
    const std::string victimGuestToken = victimGuest["token"];
    // The caller: a guest of its own, with data.
    const json caller = server.LoginAs("mal-phone", "mal-phone");
    const std::string callerToken = caller["token"];
    ASSERT_EQ(Post("/data/private/update", callerToken, Upload(callerToken, "K", "caller's"))["code"], 0);
    // A full account, not a guest, for the cases where the caller has no guest to bind.
    const std::string callerAccount = server.LoginAs("mal")["token"];

    auto body = [](const std::string& userId, const json& guestUserId, std::int64_t guestUid, bool keep) {
        // The server takes a record's members only in their fixed order. Plain json would sort
        // them and put "attachment" first, and the request would fail for its form before reaching
        // the rules tested here.
        nlohmann::ordered_json b;
        b["userId"] = userId;
        b["guestUserId"] = guestUserId;
        b["guestUid"] = guestUid;
        b["keepGuestUserId"] = keep;
        b["attachment"] = nullptr;
        return b.dump();
    };
    // "copy" is an account that does not exist: if a bind went through, it would appear and take
    // the data with it. The last case aims at "vic" instead, which exists and has data that the
    // caller's guest would overwrite.
    const struct {
        const char* what;
        const char* path;
        std::string token, body;
    } cases[] = {
        {"another account as the guest", "/data/bind", callerToken, body("copy", victim["userId"], 0, false)},
        {"another guest by name", "/data/bind", callerToken, body("copy", victimGuest["userId"], 0, false)},
        {"another guest by uid", "/data/bind", callerToken, body("copy", nullptr, victimGuest["uid"], false)},
        {"a caller that is no guest", "/data/bind", callerAccount, body("copy", nullptr, 0, false)},
        {"forced, another account as the guest", "/auth/unsafe/bind", callerToken, body("copy", victim["userId"], 0, false)},
        {"forced, another guest by uid", "/auth/unsafe/bind", callerToken, body("copy", nullptr, victimGuest["uid"], false)},
        {"forced, a caller that is no guest", "/auth/unsafe/bind", callerAccount, body("copy", nullptr, 0, false)},
        {"forced, keeping the guest's data over an account's", "/auth/unsafe/bind", callerToken, body("vic", nullptr, 0, true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const json reply = Post(c.path, c.token, c.body);
        EXPECT_NE(reply["code"], 0) << reply.dump();
        // Looked at after every case, not once at the end, so the trace names the bind that did
        // harm. No account "copy" got data, the victim's text is still at version 0, and both of
        // the victim's tokens still work.
        EXPECT_FALSE(server.Stored("copy", "K"));
        EXPECT_EQ(server.Stored("vic", "K")->first, "victim's");
        EXPECT_EQ(server.Stored("vic", "K")->second, 0);
        EXPECT_EQ(Post("/data/private/get", victimToken, R"({"keys":[]})")["code"], 0);
        EXPECT_EQ(Post("/data/private/get", victimGuestToken, R"({"keys":[]})")["code"], 0);
    }
    // Its own guest binds, into a new account that takes the guest's data.
    const json own = Post("/auth/unsafe/bind", callerToken, body("mal-new", caller["userId"], caller["uid"], true));
    EXPECT_EQ(own["code"], 0);
    EXPECT_EQ(server.Stored("mal-new", "K")->first, "caller's");
}

TEST(DevServerLimits, BodiesTokensAndTheControlRoutes) {
    ::Testing::TempFolder folder{"devserver-limits"};
    // No control routes; tokens of about a second; bodies of 1 MB at most.
    ::Testing::DevServerProcess server{folder.path(), {}, {"--token-days", "0.00002", "--max-body-mb", "1"}};
    httplib::Client client("127.0.0.1", server.Port());
    // 0.00002 days are 1.728 seconds: the token is still young for the upload below and expired
    // after the sleep near the end.
    const std::string token = server.LoginAs("tia")["token"];

    // 2u << 20 is 2097152 characters, twice the limit, so the small JSON frame around them makes
    // no difference.
    const std::string big = json{{"Datas", {{"K", std::string(2u << 20, 'a')}}}}.dump();
    const auto tooBig = client.Post("/data/private/update", {{"token", token}}, big, "application/json");
    ASSERT_TRUE(tooBig);
    EXPECT_EQ(tooBig->status, 413);

    // 404, as for a route that does not exist, even though the account asked for does.
    for (const char* path : {"/dev/account?userId=tia", "/dev/logs"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(client.Get(path)->status, 404);
    }
    // Sent by hand without a body or a length, the form in which the server accepts this route
    // when its control routes are on.
    const std::string fault = "POST /dev/fault?mode=garbage HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.Port()) +
                              "\r\nConnection: close\r\n\r\n";
    EXPECT_EQ(RawRequest(server.Port(), fault).find("HTTP/1.1 200"), std::string::npos);
    // A plain JSON answer shows that the garbage mode did not take hold.
    EXPECT_EQ(json::parse(client.Get("/sys/nowTime")->body)["code"], 0);

    // Longer than the token's 1.728 seconds, with room to spare for an expiry counted in whole
    // seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    const auto expired = client.Post("/data/private/get", {{"token", token}}, R"({"keys":[]})", "application/json");
    EXPECT_EQ(json::parse(expired->body)["code"], 1006);
}

TEST_F(DevServerTest, FaultModesAndTheirCounts) {
    auto client = Client();
    // A mode reads as a kind, a status after ":" for refuse, then "*" and how many requests it
    // hits. Setting it does not use up the count: the one hit falls on the next request.
    ASSERT_TRUE(client.Post("/dev/fault?mode=refuse:503*1", "", "text/plain"));
    EXPECT_EQ(client.Get("/sys/nowTime")->status, 503);
    EXPECT_EQ(client.Get("/sys/nowTime")->status, 200); // the count is used up
    ASSERT_TRUE(client.Post("/dev/fault?mode=empty*1", "", "text/plain"));
    EXPECT_EQ(client.Get("/sys/nowTime")->body, "");
    ASSERT_TRUE(client.Post("/dev/fault?mode=garbage*1", "", "text/plain"));
    // Parsed without exceptions, so a body that is not JSON shows as a discarded value.
    EXPECT_TRUE(json::parse(client.Get("/sys/nowTime")->body, nullptr, false).is_discarded());
    ASSERT_TRUE(client.Post("/dev/fault?mode=drop*1", "", "text/plain"));
    // The connection ends without an answer, so the client has no reply to look at, not even a
    // status.
    EXPECT_FALSE(client.Get("/sys/nowTime"));
    // An unknown mode is turned down with 400 instead of being taken as "no fault".
    EXPECT_EQ(client.Post("/dev/fault?mode=sometimes", "", "text/plain")->status, 400);
    // The mode comes from the query: a POST without any body sets it.
    const std::string host = "Host: 127.0.0.1:" + std::to_string(server.Port()) + "\r\nConnection: close\r\n\r\n";
    EXPECT_EQ(RawRequest(server.Port(), "POST /dev/fault?mode=refuse:504*1 HTTP/1.1\r\n" + host).rfind("HTTP/1.1 200", 0), 0u);
    EXPECT_EQ(client.Get("/sys/nowTime")->status, 504);
    // A fault for one path leaves the others alone.
    ASSERT_TRUE(client.Post("/dev/fault?mode=refuse:505*1@/data/private/version", "", "text/plain"));
    // Must not use up the one count either, or the request to the named path below would get its
    // normal answer.
    EXPECT_EQ(client.Get("/sys/nowTime")->status, 200);
    // 505 is used nowhere else in this test, so the status can only come from the fault set for
    // this path. The request has no token and still meets the fault.
    EXPECT_EQ(client.Post("/data/private/version", R"({"keys":[]})", "application/json")->status, 505);
    EXPECT_EQ(json::parse(client.Get("/sys/nowTime")->body)["code"], 0);
    // The files route is never faulty: a download test needs it whole.
    ASSERT_TRUE(client.Post("/dev/fault?mode=garbage", "", "text/plain"));
    EXPECT_EQ(client.Get("/files/patch.bin")->body, "0123456789abcdef");
}

TEST_F(DevServerTest, OnlyRequestsToItsOwnAddressAreAnswered) {
    const std::string port = std::to_string(server.Port());
    // The connection goes to the loopback address in all four cases; only the Host header differs.
    // The last name begins with the right address, so comparing just the start of the header would
    // let it in.
    const struct {
        const char* host;
        bool answered;
    } cases[] = {
        {"127.0.0.1:", true}, {"localhost:", true}, {"attacker.example:", false}, {"127.0.0.1.attacker.example:", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        const std::string reply = RawRequest(
            server.Port(), "GET /dev/logs HTTP/1.1\r\nHost: " + std::string(c.host) + port + "\r\nConnection: close\r\n\r\n");
        // A 200 is expected exactly for the server's own names. On failure the first 40 characters
        // are enough to show the status line.
        EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0) == 0, c.answered) << reply.substr(0, 40);
    }
}

} // namespace
