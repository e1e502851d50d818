#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/net/WebRequest.h"
#include "tests/engine/net/LocalServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include "tests/support/TempFolder.h"

namespace Kelvo {
namespace {

// Runs frames until the request is done (or a generous real-time cap).
void RunUntilDone(WebRequest& request) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request.isDone() && std::chrono::steady_clock::now() < giveUp) {
        Time::BeginFrame(1.0 / 60);
        WebRequest::PollAll();
        WebRequest::WaitForActivity(10);
    }
}

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Time::setFixedStep(1.0 / 60);
        server.server.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("hello " + req.get_header_value("X-Name"), "text/plain");
        });
        server.server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
    }
    void TearDown() override {
        Time::Reset();
        Paths::Reset();
    }
    Testing::LocalServer server;
};

TEST_F(WebRequestTest, GetWithHeaders) {
    auto request = WebRequest::Get(server.Url("/hello"));
    request->SetRequestHeader("X-Name", "first");
    request->SetRequestHeader("x-name", "ann");
    request->Send();
    EXPECT_FALSE(request->isDone());
    RunUntilDone(*request);
    ASSERT_EQ(request->result(), WebRequest::Result::Success) << request->error();
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "hello ann");
    EXPECT_EQ(request->error(), "");
}

TEST_F(WebRequestTest, PostSendsTheRawBody) {
    const std::string body = R"({"a":1})";
    auto request = WebRequest::Post(server.Url("/echo"), std::vector<std::uint8_t>(body.begin(), body.end()));
    request->SetRequestHeader("Content-Type", "application/json;charset=UTF-8");
    request->Send();
    RunUntilDone(*request);
    EXPECT_EQ(request->text(), "application/json;charset=UTF-8|" + body);

    auto empty = WebRequest::Post(server.Url("/echo"), {});
    empty->Send();
    RunUntilDone(*empty);
    EXPECT_EQ(empty->result(), WebRequest::Result::Success);
}

TEST_F(WebRequestTest, HttpErrorCarriesTheStatusLine) {
    auto request = WebRequest::Get(server.Url("/missing"));
    request->Send();
    RunUntilDone(*request);
    EXPECT_TRUE(request->isHttpError());
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_NE(request->error().find("404"), std::string::npos);
}

// A redirect is not followed; reporting it as a success would hand the
// caller an empty body as if it were the answer.
TEST_F(WebRequestTest, RedirectsAreHttpErrorsWithTheirStatus) {
    for (int status : {301, 302, 304, 307}) {
        SCOPED_TRACE(status);
        const std::string path = "/moved" + std::to_string(status);
        server.server.Get(path, [status](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_header("Location", "/hello");
        });
        auto request = WebRequest::Get(server.Url(path));
        request->Send();
        RunUntilDone(*request);
        EXPECT_TRUE(request->isHttpError());
        EXPECT_EQ(request->responseCode(), status);
        EXPECT_NE(request->error().find(std::to_string(status)), std::string::npos) << request->error();
    }
}

TEST_F(WebRequestTest, FileAddressesAndDownloadToFile) {
    const ::Testing::TempFolder temp("vemt-net");
    const std::filesystem::path folder = temp.path();
    Paths::SetPersistentDataPath(folder.string());
    std::ofstream(folder / "in.txt") << "packaged";
    auto read = WebRequest::Get("file://" + (folder / "in.txt").string());
    read->Send();
    RunUntilDone(*read);
    EXPECT_EQ(read->result(), WebRequest::Result::Success);
    EXPECT_EQ(read->text(), "packaged");

    auto missing = WebRequest::Get("file://" + (folder / "none.txt").string());
    missing->Send();
    RunUntilDone(*missing);
    EXPECT_TRUE(missing->isNetworkError());
    EXPECT_FALSE(missing->error().empty());

    auto download = WebRequest::Get(server.Url("/hello"));
    download->DownloadToFile((folder / "out.txt").string());
    download->Send();
    RunUntilDone(*download);
    EXPECT_EQ(download->result(), WebRequest::Result::Success);
    EXPECT_TRUE(download->data().empty());
    std::ifstream in(folder / "out.txt");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "hello ");
    std::filesystem::remove_all(folder);
}

TEST_F(WebRequestTest, OnlySafeAddressesAreFetched) {
    struct Case {
        std::string url;
        bool allowed;
    };
    const Case cases[] = {
        {"http://127.0.0.1:1/x", true},     {"http://localhost/x", true},   {"http://[::1]/x", true},
        {"https://example.org/x", true},    {"http://example.org/x", false},
        {"http://127.0.0.2.example/x", false}, {"ftp://127.0.0.1/x", false}, {"not an address", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(WebRequest::IsAllowedAddress(c.url), c.allowed);
    }
    // File addresses: only the packaged, data and cache folders, after
    // resolving "..", encoded dots and links.
    const ::Testing::TempFolder temp("vemt-net-files");
    const std::filesystem::path data = std::filesystem::path(temp.path()) / "data";
    const std::filesystem::path packaged = std::filesystem::path(temp.path()) / "packaged";
    std::filesystem::create_directories(packaged);
    Paths::SetPersistentDataPath(data.string());
    Paths::SetPackagedDataPath(packaged.string());
    std::filesystem::create_directory_symlink("/etc", data / "link");
    const Case files[] = {
        {"file://" + (data / "save.txt").string(), true},
        {"file://" + (packaged / "Android/a.ab").string(), true},
        {"file:///" + data.string() + "/save.txt", true},
        {"file://" + (data / "../packaged/x").string(), true},
        {"file://" + (data / "../../x").string(), false},
        {"file://" + data.string() + "/%2e%2e/%2e%2e/x", false},
        {"file://" + (data / "link/passwd").string(), false},
        {"file://" + data.string() + "-other/x", false},
        {"file:///etc/passwd", false},
    };
    for (const Case& c : files) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(WebRequest::IsAllowedAddress(c.url), c.allowed);
    }

    auto refused = WebRequest::Get("http://example.org/x");
    refused->Send();
    EXPECT_TRUE(refused->isDone());
    EXPECT_TRUE(refused->isNetworkError());
}

TEST_F(WebRequestTest, AbortAndDestroyInFlight) {
    server.server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("late", "text/plain");
    });
    auto aborted = WebRequest::Get(server.Url("/slow"));
    aborted->Send();
    aborted->Abort();
    EXPECT_TRUE(aborted->isNetworkError());
    {
        auto dropped = WebRequest::Get(server.Url("/slow"));
        dropped->Send();
    }
    EXPECT_EQ(WebRequest::ActiveCount(), 0);
}

} // namespace
} // namespace Kelvo
