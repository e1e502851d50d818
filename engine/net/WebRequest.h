#pragma once
// Kelvo::WebRequest — one HTTP(S) or file:// request, run without blocking on
// libcurl's multi interface. The frame loop calls PollAll() once per frame;
// a request is done after the poll that finishes it.
//
//   auto request = Kelvo::WebRequest::Get("https://example.org/a.json");
//   request->SetRequestHeader("token", token);
//   request->Send();
//   ... each frame: if (request->isDone()) use request->data() ...
//
// Safety rules that hold for every request: only http, https and file
// addresses; plain http only to the local machine (127.0.0.1, localhost,
// ::1); file addresses only inside the packaged, data and cache folders
// (Paths); https always checks the certificate and the host name; redirects
// are not followed, and a 3xx answer is an HTTP error with its status;
// requests to the local machine never go through a proxy (others follow the
// desktop's proxy settings). A body kept in memory stops at a limit
// (SetDefaultBodyLimit, 4 MiB unless changed); a body past its limit, or one
// whose Content-Length already says so, ends the request as a network error.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kelvo {

class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    static std::unique_ptr<WebRequest> Get(std::string url);
    static std::unique_ptr<WebRequest> Post(std::string url, std::vector<std::uint8_t> body);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // ---- before Send --------------------------------------------------------
    // Setting a header twice replaces it.
    void SetRequestHeader(const std::string& name, const std::string& value);
    // Whole-request limit in seconds; 0 (the default) means none.
    void SetTimeout(int seconds) { timeoutSeconds_ = seconds; }
    // Streams the body into this file instead of memory.
    void DownloadToFile(std::string path) { filePath_ = std::move(path); }
    // The most body bytes taken; 0: none for a file or chunk download, the
    // default limit for a body kept in memory.
    void SetBodyLimit(std::uint64_t bytes) { bodyLimit_ = bytes; }
    // The body must be exactly this long: the request stops as soon as it
    // passes it, or when the server's Content-Length says otherwise.
    void SetExpectedBodySize(std::uint64_t bytes) {
        bodyLimit_ = bytes;
        exactSize_ = true;
    }
    // Hands each piece of a successful body (2xx, or a file address) to the
    // handler as it arrives, instead of keeping it; an error answer's body is
    // kept as usual. Runs on the main thread inside PollAll: the handler must
    // not end or destroy this request.
    using ChunkHandler = std::function<void(const std::uint8_t* data, std::size_t length)>;
    void SetChunkHandler(ChunkHandler handler) { chunkHandler_ = std::move(handler); }
    void Send();
    // Stops a request in flight; it is done with a connection error.
    void Abort();

    // ---- results -------------------------------------------------------------
    bool isDone() const { return result_ != Result::InProgress; }
    Result result() const { return result_; }
    bool isNetworkError() const { return result_ == Result::ConnectionError; }
    bool isHttpError() const { return result_ == Result::ProtocolError; }
    // Empty on success; the transport's text, or the HTTP status line.
    const std::string& error() const { return error_; }
    // Known as soon as the answer's headers are in, before the request is done.
    long responseCode() const { return responseCode_; }
    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }
    const std::vector<std::uint8_t>& data() const { return body_; }
    std::string text() const { return std::string(body_.begin(), body_.end()); }
    std::uint64_t downloadedBytes() const { return downloaded_; }

    // ---- the engine's pump ----------------------------------------------------
    // Moves every request in flight along; at most once per frame, so any
    // number of callers may call it.
    static void PollAll();
    // Moves them along now, outside the frame loop (the end of a run, when
    // no frame is left to do it).
    static void PollNow() { Poll(); }
    // Waits up to the given milliseconds for network activity (headless loops).
    static void WaitForActivity(int milliseconds);
    static int ActiveCount();

    // Whether the address may be fetched at all under the rules above.
    static bool IsAllowedAddress(const std::string& url, std::string* why = nullptr);

    // The limit of a body kept in memory when a request sets none (a setting).
    static void SetDefaultBodyLimit(std::uint64_t bytes);
    static std::uint64_t defaultBodyLimit();
    static constexpr std::uint64_t kDefaultBodyLimit = 4u << 20;

private:
    struct Transfer;
    friend struct Transfer;
    WebRequest(std::string url, std::string method);
    void Finish(Result result, std::string error);
    // The limit in force for an answer of this status: set, or the default.
    std::uint64_t BodyLimit(long responseCode) const;
    static void Poll();

    std::string url_, method_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::vector<std::uint8_t> upload_;
    std::vector<std::uint8_t> body_;
    std::string filePath_;
    ChunkHandler chunkHandler_;
    std::string statusLine_;
    int timeoutSeconds_ = 0;
    std::uint64_t bodyLimit_ = 0;
    bool exactSize_ = false;
    std::string overLimit_; // why the body was refused, once it was
    Result result_ = Result::InProgress;
    std::string error_;
    long responseCode_ = 0;
    std::uint64_t downloaded_ = 0;
    std::unique_ptr<Transfer> transfer_;
};

} // namespace Kelvo
