// The development server on its own: the file route other tools serve
// downloads through (ranges for resumed downloads, nothing outside its
// folder), what a restart keeps, its fault modes and its address.
#include "tests/support/DevServerProcess.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class DevServerTest : public ::testing::Test {
protected:
    // Runs before the server starts: it mounts the folder as it finds it.
    bool Prepare() {
        std::filesystem::create_directories(files());
        std::ofstream(files() + "/patch.bin") << "0123456789abcdef";
        std::ofstream(folder.path() + "/secret.txt") << "not to be served";
        return true;
    }
    std::string files() const { return folder.path() + "/files"; }
    httplib::Client Client() { return httplib::Client("127.0.0.1", server.Port()); }

    ::Testing::TempFolder folder{"devserver-test"};
    bool prepared = Prepare();
    ::Testing::DevServerProcess server{folder.path(), folder.path() + "/files"};
};

TEST_F(DevServerTest, FilesAreServedWholeOrByRange) {
    auto client = Client();
    const auto whole = client.Get("/files/patch.bin");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->status, 200);
    EXPECT_EQ(whole->body, "0123456789abcdef");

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
    const auto beyond = client.Get("/files/patch.bin", {{"Range", "bytes=100-200"}});
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->status, 416);
}

TEST_F(DevServerTest, NothingOutsideTheFilesFolderIsServed) {
    auto client = Client();
    for (const char* path : {"/files/../secret.txt", "/files/%2e%2e/secret.txt", "/files/missing.bin"}) {
        SCOPED_TRACE(path);
        const auto reply = client.Get(path);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 404);
        EXPECT_EQ(reply->body.find("not to be served"), std::string::npos);
    }
}

TEST_F(DevServerTest, ARestartKeepsAccountsAndData) {
    auto client = Client();
    const auto login = nlohmann::json::parse(client.Post("/auth/login", R"({"userId":"kim"})", "application/json")->body);
    const std::string token = login["data"]["token"];
    client.Post("/data/private/update", {{"token", token}}, R"({"Datas":{"K":"{\"v\":1}"},"Versions":{"K":2}})",
                "application/json");
    server.Stop();
    server.Start();
    auto again = Client();
    const auto reply = nlohmann::json::parse(
        again.Post("/data/private/get", {{"token", token}}, R"({"keys":["K"]})", "application/json")->body);
    EXPECT_EQ(reply["code"], 0);
    EXPECT_EQ(reply["data"]["data"]["K"], "{\"v\":1}");
    EXPECT_EQ(reply["data"]["version"]["K"], 2);
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "/db/devserver.db"));
}

TEST_F(DevServerTest, TokensAreCheckedOnEveryDataRoute) {
    auto client = Client();
    const auto noToken = nlohmann::json::parse(client.Post("/data/private/get", R"({"keys":[]})", "application/json")->body);
    EXPECT_EQ(noToken["code"], 1004);
    const auto unknown = nlohmann::json::parse(
        client.Post("/data/private/get", {{"token", "made-up"}}, R"({"keys":[]})", "application/json")->body);
    EXPECT_EQ(unknown["code"], 1006);
    // A bind moves the guest onto the account: the guest's token is replaced.
    const auto guest = nlohmann::json::parse(client.Post("/auth/login", R"({"deviceID":"dev-9"})", "application/json")->body);
    const std::string guestToken = guest["data"]["token"];
    const auto bind = nlohmann::json::parse(client.Post("/data/bind", {{"token", guestToken}},
                                                        R"({"userId":"lee","guestUserId":null,"guestUid":0})",
                                                        "application/json")->body);
    EXPECT_EQ(bind["code"], 0);
    EXPECT_EQ(bind["data"]["userId"], "lee");
    const auto replaced = nlohmann::json::parse(
        client.Post("/data/private/get", {{"token", guestToken}}, R"({"keys":[]})", "application/json")->body);
    EXPECT_EQ(replaced["code"], 1019);
    // The guest's account name does not show the device id.
    EXPECT_EQ(guest["data"]["userId"].get<std::string>().find("dev-9"), std::string::npos);
}

TEST_F(DevServerTest, FaultModesAndTheirCounts) {
    auto client = Client();
    ASSERT_TRUE(client.Post("/dev/fault?mode=refuse:503*1", "", "text/plain"));
    EXPECT_EQ(client.Get("/sys/nowTime")->status, 503);
    EXPECT_EQ(client.Get("/sys/nowTime")->status, 200); // the count is used up
    ASSERT_TRUE(client.Post("/dev/fault?mode=empty*1", "", "text/plain"));
    EXPECT_EQ(client.Get("/sys/nowTime")->body, "");
    ASSERT_TRUE(client.Post("/dev/fault?mode=garbage*1", "", "text/plain"));
    EXPECT_TRUE(nlohmann::json::parse(client.Get("/sys/nowTime")->body, nullptr, false).is_discarded());
    ASSERT_TRUE(client.Post("/dev/fault?mode=drop*1", "", "text/plain"));
    EXPECT_FALSE(client.Get("/sys/nowTime"));
    EXPECT_EQ(client.Post("/dev/fault?mode=sometimes", "", "text/plain")->status, 400);
    // The files route is never faulty: a download test needs it whole.
    ASSERT_TRUE(client.Post("/dev/fault?mode=garbage", "", "text/plain"));
    EXPECT_EQ(client.Get("/files/patch.bin")->body, "0123456789abcdef");
}

} // namespace
