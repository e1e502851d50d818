/*
 * Exercises the form encoder and the web request client against a real HTTP server on the loopback
 * address. A test builds a request with Get or Post, adds headers, a target file or an expected
 * size, then calls Send, and RunUntilDone drives it frame by frame until it has a result. The
 * fixture registers the common routes and resets the shared clock and paths afterwards. Later
 * tests cover redirects, size limits, proxy variables, the address filter and requests dropped in
 * flight.
 */
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "tests/engine/net/LocalServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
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
    // Reaching the cap returns quietly with the request still unfinished, so the caller's own
    // checks on the result have to catch a hang.
    while (!request.isDone() && std::chrono::steady_clock::now() < giveUp) {
        Time::BeginFrame(1.0 / 60);
        WebRequest::PollAll();
        WebRequest::WaitForActivity(10);
    }
}

// The server is a member, so a test gets its own one, already listening on its own port when SetUp
// runs. A route must therefore be registered before the first request for it is sent.
class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        // The same step that RunUntilDone passes to BeginFrame.
        Time::setFixedStep(1.0 / 60);
        server.server.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            // A request without X-Name gets "hello " with nothing after the space, which the
            // download and proxy tests rely on.
            res.set_content("hello " + req.get_header_value("X-Name"), "text/plain");
        });
        server.server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Type and body are joined with a bar so that one comparison checks both.
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        // The fields as the server decoded them, one "name=value\n" each.
        server.server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            std::string fields;
            // httplib keeps the parameters in a multimap sorted by name, so the reply lists them
            // alphabetically and not in the order they were sent.
            for (const auto& [name, value] : req.params) fields += name + "=" + value + "\n";
            res.set_content(fields, "text/plain");
        });
    }
    void TearDown() override {
        Time::Reset();
        // Some tests point the data folders into a temporary folder; the paths are static state
        // and would otherwise carry over into the next test.
        Paths::Reset();
    }
    Testing::LocalServer server;
};

TEST(WebFormTest, FieldsAreEncodedInTheOrderAdded) {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    // In the reserved row a space becomes "+", so a literal "+" has to become %2B to stay
    // distinct, and "a&b=c+d%" turns into a%26b%3Dc%2Bd%25. Text outside ASCII is escaped byte by
    // byte, a repeated name keeps both entries, and an empty value still writes its "=".
    const struct {
        const char* name;
        Fields fields;
        std::string body;
    } cases[] = {
        {"no fields", {}, ""},
        {"plain", {{"a", "1"}, {"b-._~", "Zz9"}}, "a=1&b-._~=Zz9"},
        {"reserved and space", {{"name", "Lin Mei"}, {"q", "a&b=c+d%"}}, "name=Lin+Mei&q=a%26b%3Dc%2Bd%25"},
        {"UTF-8 bytes", {{"city", "\xE5\x8C\x97"}}, "city=%E5%8C%97"},
        {"repeated and empty", {{"k", ""}, {"k", "2"}}, "k=&k=2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WebForm form;
        for (const auto& [name, value] : c.fields) form.AddField(name, value);
        const auto data = form.data();
        EXPECT_EQ(std::string(data.begin(), data.end()), c.body);
    }
}

// The values contain the characters that separate fields. Were "1+1=2" sent with its plus
// unescaped, the server would decode that plus as a space; were "&" unescaped, the name field
// would be cut in two.
TEST_F(WebRequestTest, AFormPostReachesTheServerAsItsFields) {
    WebForm form;
    form.AddField("name", "Lin Mei & co");
    form.AddField("sum", "1+1=2");
    form.AddField("city", "\xE5\x8C\x97\xE4\xBA\xAC");
    auto request = WebRequest::Post(server.Url("/form"), form.data());
    // httplib decodes a body into parameters only when the header announces a URL-encoded form;
    // otherwise /form would have no fields to list.
    request->SetRequestHeader("Content-Type", WebForm::ContentType);
    request->Send();
    RunUntilDone(*request);
    ASSERT_EQ(request->result(), WebRequest::Result::Success) << request->error();
    // Added as name, sum, city, but returned sorted as city, name, sum.
    EXPECT_EQ(request->text(), "city=\xE5\x8C\x97\xE4\xBA\xAC\nname=Lin Mei & co\nsum=1+1=2\n");
}

TEST_F(WebRequestTest, GetWithHeaders) {
    auto request = WebRequest::Get(server.Url("/hello"));
    request->SetRequestHeader("X-Name", "first");
    // Header names ignore case, so this replaces the value set above instead of adding a second
    // header, and the reply must be "hello ann".
    request->SetRequestHeader("x-name", "ann");
    request->Send();
    // Send returns before the exchange is over; the result arrives through the frames run below.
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
    // The charset suffix has to arrive unchanged, and the body bytes must follow without any form
    // encoding.
    EXPECT_EQ(request->text(), "application/json;charset=UTF-8|" + body);

    // A post with no body bytes is still a valid request and must not be treated as a failure.
    auto empty = WebRequest::Post(server.Url("/echo"), {});
    empty->Send();
    RunUntilDone(*empty);
    EXPECT_EQ(empty->result(), WebRequest::Result::Success);
}

TEST_F(WebRequestTest, HttpErrorCarriesTheStatusLine) {
    // No route matches this path, so httplib itself answers 404. The exchange worked, which makes
    // it an HTTP error and not a network error.
    auto request = WebRequest::Get(server.Url("/missing"));
    request->Send();
    RunUntilDone(*request);
    EXPECT_TRUE(request->isHttpError());
    EXPECT_EQ(request->responseCode(), 404);
    // Just the number is looked for, so the wording around it may change freely.
    EXPECT_NE(request->error().find("404"), std::string::npos);
}

// A redirect is not followed; reporting it as a success would hand the
// caller an empty body as if it were the answer.
TEST_F(WebRequestTest, RedirectsAreHttpErrorsWithTheirStatus) {
    for (int status : {301, 302, 304, 307}) {
        SCOPED_TRACE(status);
        // A path for each status, such as /moved301, keeps the handlers of earlier rounds from
        // answering.
        const std::string path = "/moved" + std::to_string(status);
        // The status is captured by value because the handler stays registered after this round's
        // variable is gone.
        server.server.Get(path, [status](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            // The target is a working route, so a client that followed it would report 200 and
            // "hello " and fail the checks below.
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
    // File addresses are accepted only below the known folders, so the temporary folder has to
    // become one of them before the first read.
    Paths::SetPersistentDataPath(folder.string());
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // request reads it.
    std::ofstream(folder / "in.txt") << "packaged";
    auto read = WebRequest::Get("file://" + (folder / "in.txt").string());
    read->Send();
    RunUntilDone(*read);
    EXPECT_EQ(read->result(), WebRequest::Result::Success);
    EXPECT_EQ(read->text(), "packaged");

    // The address lies in a permitted folder, so what is tested here is the absent file and not
    // the address filter.
    auto missing = WebRequest::Get("file://" + (folder / "none.txt").string());
    missing->Send();
    RunUntilDone(*missing);
    EXPECT_TRUE(missing->isNetworkError());
    EXPECT_FALSE(missing->error().empty());

    auto download = WebRequest::Get(server.Url("/hello"));
    // The target is chosen before Send, while no body has arrived yet.
    download->DownloadToFile((folder / "out.txt").string());
    download->Send();
    RunUntilDone(*download);
    EXPECT_EQ(download->result(), WebRequest::Result::Success);
    // A body written to a file is not kept in memory as well.
    EXPECT_TRUE(download->data().empty());
    std::ifstream in(folder / "out.txt");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "hello ");
    std::filesystem::remove_all(folder);
}

// A server that never stops sending, with or without announcing a length.
void ServeEndless(httplib::Server& server) {
    server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
        // A true return asks for another block, so the reply has no end of its own. Writing fails
        // once the client has closed the connection, and that ends the handler.
        res.set_chunked_content_provider("application/json", [](std::size_t, httplib::DataSink& sink) {
            static const std::string block(16 * 1024, '1');
            return sink.write(block.data(), block.size());
        });
    });
    server.Get("/announced", [](const httplib::Request&, httplib::Response& res) {
        // 400 shifted by 20 announces 419430400 bytes, far beyond the limits used below, so the
        // client can refuse it from the header alone.
        res.set_content_provider(std::size_t{400} << 20, "application/octet-stream",
                                 [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                     static const std::string block(16 * 1024, 'x');
                                     // Here length is what remains of the announced size; the
                                     // minimum keeps the last block from running past it.
                                     return sink.write(block.data(), std::min(length, block.size()));
                                 });
    });
    server.Get("/thousand", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(1000, 'k'), "application/octet-stream");
    });
}

// One row of the body limit table. In the table below, the rows that download to a file declare an
// expected size, and the rows kept in memory leave it at 0 and depend on the default limit.
struct LimitCase {
    const char* name;
    const char* path;
    bool toFile;
    std::uint64_t expected; // 0: the memory limit applies
    bool succeeds;
};

TEST_F(WebRequestTest, BodiesStopAtTheirLimit) {
    ServeEndless(server.server);
    const ::Testing::TempFolder temp("vemt-net-limit");
    Paths::SetPersistentDataPath(temp.path());
    // 262144 bytes is sixteen blocks of the endless route, so the seventeenth goes over. It is
    // also well above 73228, so the file rows fail because of their declared size and not because
    // of this limit.
    WebRequest::SetDefaultBodyLimit(256 * 1024);
    const LimitCase cases[] = {
        {"an endless reply kept in memory", "/endless", false, 0, false},
        {"a reply announcing more than the limit", "/announced", false, 0, false},
        {"an endless download past its declared size", "/endless", true, 73228, false},
        {"a download whose server announces another size", "/announced", true, 73228, false},
        {"a download of exactly its declared size", "/thousand", true, 1000, true},
        {"a download shorter than it should be", "/thousand", true, 1001, false},
        {"a small reply in memory", "/thousand", false, 0, true},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = WebRequest::Get(server.Url(c.path));
        if (c.toFile) request->DownloadToFile((std::filesystem::path(temp.path()) / "file.bin").string());
        // A declared size is both a ceiling and a requirement: 1000 bytes pass when 1000 are
        // expected and fail when 1001 are. With 73228, four blocks make 65536 and the fifth would
        // reach 81920.
        if (c.expected) request->SetExpectedBodySize(c.expected);
        request->Send();
        RunUntilDone(*request);
        // RunUntilDone also returns when its time cap expires, so an endless transfer that was
        // never stopped has to be caught here.
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->result() == WebRequest::Result::Success, c.succeeds) << request->error();
        const std::uint64_t limit = c.expected ? c.expected : WebRequest::defaultBodyLimit();
        // Holds for failed rows too: the bytes counted may not pass the limit even by the block
        // that broke it.
        EXPECT_LE(request->downloadedBytes(), limit);
        if (!c.succeeds) { EXPECT_TRUE(request->isNetworkError()); }
    }
    // The limit is static and applies to later requests as well, so the built-in value is put
    // back.
    WebRequest::SetDefaultBodyLimit(WebRequest::kDefaultBodyLimit);
}

// The proxy the desktop names never sees what goes to this machine.
TEST_F(WebRequestTest, TheLocalMachineIsNeverReachedThroughAProxy) {
    // This server has no routes and would answer 404, so a request that went through it would fail
    // the text check as well as raise the counter.
    Testing::LocalServer proxy;
    int proxied = 0;
    proxy.server.set_logger([&](const httplib::Request&, const httplib::Response&) { ++proxied; });
    const std::string proxyUrl = proxy.Url("");
    for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"}) setenv(name, proxyUrl.c_str(), 1);
    // With the exemption lists gone, a direct connection can only be the request's own decision.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    for (const std::string host : {"127.0.0.1", "localhost"}) {
        std::string url = server.Url("/hello");
        url.replace(url.find("127.0.0.1"), 9, host);
        auto request = WebRequest::Get(url);
        request->Send();
        RunUntilDone(*request);
        EXPECT_EQ(request->text(), "hello ") << host << ": " << request->error();
    }
    for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"}) unsetenv(name);
    EXPECT_EQ(proxied, 0);
}

TEST_F(WebRequestTest, OnlySafeAddressesAreFetched) {
    struct Case {
        std::string url;
        bool allowed;
    };
    // Plain http is accepted for the local machine only, and other hosts need https. The host has
    // to match as a whole: 127.0.0.2.example merely begins like a loopback address.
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
    // The link's own path lies inside the data folder but leads out of it, so comparing path text
    // alone would let it through.
    std::filesystem::create_directory_symlink("/etc", data / "link");
    // Going up with ".." is fine while the result lands in a permitted folder, as
    // data/../packaged/x does. The "-other" row shares the data folder's leading characters
    // without being inside it, and save.txt is permitted although this test never creates it.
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
    // Done straight after Send, with no frame run: a refused address fails at once.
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
    // No frame runs between Send and Abort, so the reply cannot have been taken in; the request
    // must report a network error immediately.
    EXPECT_TRUE(aborted->isNetworkError());
    {
        auto dropped = WebRequest::Get(server.Url("/slow"));
        dropped->Send();
    }
    // The aborted request object still exists here and the dropped one is destroyed, yet neither
    // may remain in the active list.
    EXPECT_EQ(WebRequest::ActiveCount(), 0);
}

} // namespace
} // namespace Kelvo
