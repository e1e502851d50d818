/*
 * Runs requests on one shared curl multi handle. Send judges the address with Refusal, sets up an
 * easy handle inside a Transfer and adds it to the multi handle; after that the request moves when
 * Poll calls curl_multi_perform, which runs OnHeader and OnBody on the calling thread. Both
 * callbacks hold the answer against BodyLimit and leave their reason in overLimit_, which Poll
 * reads once curl reports the end. Poll frees the Transfer first and then calls Finish, whose
 * result makes the request done. A request runs once: Send does nothing while a transfer exists or
 * after the request is done.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Time.h"
#include "engine/io/Paths.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <curl/curl.h>
#include <filesystem>

namespace Kelvo {

namespace {

// A file address may only read the game's own folders: what it ships, what
// it saves and its cache. Links and ".." are resolved before the test.
bool IsGameFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::path file = std::filesystem::weakly_canonical(path, error);
    if (error) return false;
    for (const std::string& root : {Paths::packagedDataPath(), Paths::persistentDataPath(), Paths::temporaryCachePath()}) {
        if (root.empty()) continue;
        const std::filesystem::path folder = std::filesystem::weakly_canonical(root, error);
        if (error) continue;
        // Compares whole path components, so a root /game/data does not let /game/data2 in. A root
        // with a trailing slash ends in an empty component: for /game/data/ and the file
        // /game/data/a.json the mismatch falls on that empty last part, which still counts as
        // inside.
        const auto [end, unused] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
        if (end == folder.end() || (std::next(end) == folder.end() && end->empty())) return true;
    }
    return false;
}

// All transfers share one multi handle on the main thread.
class MultiHandle {
public:
    static MultiHandle& Instance() {
        static MultiHandle instance;
        return instance;
    }
    CURLM* get() const { return multi_; }
    // Differs from frame 0, so a first PollAll on that frame still polls.
    std::int64_t lastPolledFrame = -1;
    // Goes up in Send once the handle is added and down in ~Transfer; the two must stay paired.
    int active = 0;

private:
    MultiHandle() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    ~MultiHandle() { curl_multi_cleanup(multi_); }
    CURLM* multi_ = nullptr;
};

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values, so bytes above 127 have to pass through
    // unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

struct Address {
    bool parsed = false;
    std::string scheme, host, path;
};

Address ParseAddress(const std::string& url) {
    Address address;
    CURLU* parsed = curl_url();
    // With flags 0 curl rejects an address without a scheme, such as example.org/a, instead of
    // guessing one.
    address.parsed = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    if (address.parsed) {
        const auto part = [&](CURLUPart which, unsigned flags) {
            char* text = nullptr;
            curl_url_get(parsed, which, &text, flags);
            // A part the address lacks leaves text null and becomes an empty string.
            std::string value = text ? text : "";
            curl_free(text);
            return value;
        };
        address.scheme = Lower(part(CURLUPART_SCHEME, 0));
        address.host = Lower(part(CURLUPART_HOST, 0));
        // Decoded because IsGameFile compares names on disk: /a%20b must be tested as "/a b".
        address.path = part(CURLUPART_PATH, CURLU_URLDECODE);
    }
    curl_url_cleanup(parsed);
    return address;
}

bool IsLoopbackHost(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]" || host == "::1";
}

// A body of the resource itself: a 2xx, or a file address (no status).
bool IsAnswer(long responseCode) { return responseCode == 0 || (responseCode >= 200 && responseCode < 300); }

// Why the address may not be fetched under the rules of the header; null
// when it may.
const char* Refusal(const Address& address) {
    if (!address.parsed) return "Malformed address";
    if (address.scheme == "https") return nullptr;
    if (address.scheme == "file")
        return IsGameFile(address.path) ? nullptr : "File address outside the game's packaged and data folders";
    if (address.scheme != "http") return "Unsupported protocol";
    if (IsLoopbackHost(address.host)) return nullptr;
    return "Insecure address: plain http is only allowed to the local machine";
}

std::uint64_t& DefaultBodyLimit() {
    static std::uint64_t limit = WebRequest::kDefaultBodyLimit;
    return limit;
}

// Also drops the CR LF that curl leaves at the end of each header line; text of nothing but spaces
// gives an empty string.
std::string Trim(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

} // namespace

// What one request holds while in flight. The request owns it and owner points back; transfer_ is
// the last member of WebRequest, so it is destroyed first, while the fields the callbacks use
// still exist.
struct WebRequest::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::FILE* file = nullptr;
    WebRequest* owner = nullptr;

    ~Transfer() {
        if (easy) {
            // The handle has to leave the multi handle before its cleanup, and the header list is
            // freed only afterwards because the handle refers to it until then.
            curl_multi_remove_handle(MultiHandle::Instance().get(), easy);
            curl_easy_cleanup(easy);
            --MultiHandle::Instance().active;
        }
        curl_slist_free_all(headers);
        if (file) std::fclose(file);
    }

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        // Refreshed before the handler runs, so the handler can already read responseCode(), and
        // BodyLimit depends on it.
        curl_easy_getinfo(self->easy, CURLINFO_RESPONSE_CODE, &self->owner->responseCode_);
        const long code = self->owner->responseCode_;
        const std::uint64_t limit = self->owner->BodyLimit(code);
        // A piece that would cross the limit is refused whole: with a limit of 10 and 8 bytes
        // taken, a piece of 4 makes 12 and downloaded_ stays 8. A limit of 0 means unbounded.
        if (limit > 0 && self->owner->downloaded_ + bytes > limit) {
            self->owner->overLimit_ = "The answer is longer than " + std::to_string(limit) + " bytes";
            return 0; // curl ends the transfer with a write error
        }
        self->owner->downloaded_ += bytes;
        if (self->owner->chunkHandler_ && IsAnswer(code)) {
            self->owner->chunkHandler_(reinterpret_cast<const std::uint8_t*>(data), bytes);
            return bytes;
        }
        // A short write returns fewer bytes than curl handed over, which curl treats as a write
        // error and ends the transfer.
        if (self->file) return std::fwrite(data, 1, bytes, self->file);
        self->owner->body_.insert(self->owner->body_.end(), data, data + bytes);
        return bytes;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const std::string line(data, size * count);
        // Each response (after a 100 Continue, too) starts with its status line.
        if (line.rfind("HTTP/", 0) == 0) self->owner->statusLine_ = Trim(line);
        // Any return other than the line's full size makes curl end the transfer.
        if (!self->ContentLengthFits(line)) return 0;
        return size * count;
    }

    // A declared length over the limit, or other than the size expected, is
    // refused before any of the body arrives.
    bool ContentLengthFits(const std::string& line) {
        constexpr std::string_view name = "content-length:";
        if (line.size() <= name.size() || Lower(line.substr(0, name.size())) != name) return true;
        const std::string value = Trim(line.substr(name.size()));
        std::uint64_t length = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
        // A length that is not a plain number is let through here; OnBody still counts the bytes
        // that arrive.
        if (error != std::errc() || end != value.data() + value.size()) return true;
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        const std::uint64_t limit = owner->BodyLimit(code);
        const bool exact = owner->exactSize_ && IsAnswer(code);
        // With a limit of 100, a declared 99 passes as a maximum but fails when the size is exact;
        // 101 fails both ways.
        if (limit == 0 || (exact ? length == limit : length <= limit)) return true;
        owner->overLimit_ = "The server announces " + std::to_string(length) + " bytes where " +
                            (exact ? "exactly " : "at most ") + std::to_string(limit) + " are taken";
        return false;
    }
};

WebRequest::WebRequest(std::string url, std::string method) : url_(std::move(url)), method_(std::move(method)) {}

// Defined here because unique_ptr needs the complete Transfer to delete it. Destroying a request
// in flight takes it off the multi handle.
WebRequest::~WebRequest() = default;

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<WebRequest>(new WebRequest(std::move(url), "GET"));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::vector<std::uint8_t> body) {
    auto request = std::unique_ptr<WebRequest>(new WebRequest(std::move(url), "POST"));
    request->upload_ = std::move(body);
    return request;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    const auto same = [&](const auto& header) { return Lower(header.first) == Lower(name); };
    const auto found = std::find_if(headers_.begin(), headers_.end(), same);
    // Names match without regard to case and the first spelling stays: "Token" followed by "token"
    // keeps "Token" with the new value.
    if (found != headers_.end()) found->second = value;
    else headers_.emplace_back(name, value);
}

bool WebRequest::IsAllowedAddress(const std::string& url, std::string* why) {
    const char* refused = Refusal(ParseAddress(url));
    if (refused && why) *why = refused;
    return !refused;
}

void WebRequest::SetDefaultBodyLimit(std::uint64_t bytes) { DefaultBodyLimit() = bytes; }

std::uint64_t WebRequest::defaultBodyLimit() { return DefaultBodyLimit(); }

std::uint64_t WebRequest::BodyLimit(long responseCode) const {
    // An error answer's body is not the file asked for: the default bounds it.
    if (exactSize_ && !IsAnswer(responseCode)) return DefaultBodyLimit();
    if (bodyLimit_ > 0) return bodyLimit_;
    // Only a body without a file or a chunk handler falls back to the default; the others are
    // unbounded unless a limit was set.
    return filePath_.empty() && !chunkHandler_ ? DefaultBodyLimit() : 0;
}

void WebRequest::Send() {
    if (transfer_ || isDone()) return;
    const Address address = ParseAddress(url_);
    if (const char* refused = Refusal(address)) {
        Finish(Result::ConnectionError, refused);
        return;
    }
    MultiHandle& multi = MultiHandle::Instance();
    transfer_ = std::make_unique<Transfer>();
    transfer_->owner = this;
    CURL* easy = curl_easy_init();
    if (!easy) {
        Finish(Result::ConnectionError, "Cannot create a transfer");
        return;
    }
    if (!filePath_.empty()) {
        transfer_->file = std::fopen(filePath_.c_str(), "wb");
        if (!transfer_->file) {
            // transfer_ does not own the handle yet, so its destructor would not free it.
            curl_easy_cleanup(easy);
            Finish(Result::ConnectionError, "Cannot open " + filePath_ + " for writing");
            return;
        }
    }
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    // The local machine is never reached through a proxy: what goes there is
    // plain http and may carry the device id.
    if (IsLoopbackHost(address.host)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A redirect followed inside curl would lead to an address that Refusal never judged.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer_.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer_.get());
    // Lets Poll find the request from the bare handle curl reports.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    if (timeoutSeconds_ > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds_));
    if (method_ == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The explicit size lets a body contain zero bytes. curl does not copy the buffer set
        // below, so upload_ must stay unchanged until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload_.size()));
        // An empty body must still be a buffer, or curl reads standard input.
        static const char empty = 0;
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, upload_.empty() ? &empty : reinterpret_cast<const char*>(upload_.data()));
    }
    // No "Expect: 100-continue" round trip before a body.
    transfer_->headers = curl_slist_append(transfer_->headers, "Expect:");
    for (const auto& [name, value] : headers_)
        transfer_->headers = curl_slist_append(transfer_->headers, (name + ": " + value).c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer_->headers);
    // Handed over only now, since from here ~Transfer removes the handle and lowers the count,
    // matching the two lines that follow.
    transfer_->easy = easy;
    curl_multi_add_handle(multi.get(), easy);
    ++multi.active;
}

void WebRequest::Abort() {
    if (isDone()) return;
    // Freeing the transfer stops the callbacks. A request that was never sent is marked done as
    // well, so a later Send does nothing.
    transfer_.reset();
    Finish(Result::ConnectionError, "Request aborted");
}

void WebRequest::Finish(Result result, std::string error) {
    result_ = result;
    error_ = std::move(error);
}

void WebRequest::PollAll() {
    MultiHandle& multi = MultiHandle::Instance();
    const std::int64_t frame = Time::frameCount();
    if (frame == multi.lastPolledFrame) return;
    // Only PollAll records the frame; PollNow goes straight to Poll and neither checks nor changes
    // it.
    multi.lastPolledFrame = frame;
    Poll();
}

void WebRequest::Poll() {
    MultiHandle& multi = MultiHandle::Instance();
    int running = 0;
    curl_multi_perform(multi.get(), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        WebRequest* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        if (!request) continue;
        // Copied out before the transfer is freed, because the message does not outlive the
        // removal of its handle.
        const CURLcode code = message->data.result;
        // Read again here since an answer without a body, such as a 204, never reaches OnBody.
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &request->responseCode_);
        // Closed before the request counts as done, so buffered bytes are flushed by the time a
        // caller opens the file. The null keeps ~Transfer from closing it twice.
        if (request->transfer_->file) {
            std::fclose(request->transfer_->file);
            request->transfer_->file = nullptr;
        }
        request->transfer_.reset();
        // Tested first: a refusal by a callback reaches curl as a mere write error, and overLimit_
        // holds the real reason.
        if (!request->overLimit_.empty()) {
            request->Finish(Result::ConnectionError, request->overLimit_);
        } else if (code != CURLE_OK) {
            request->Finish(Result::ConnectionError, curl_easy_strerror(code));
        } else if (request->responseCode_ >= 300) {
            // Redirects are not followed, so a 3xx carries no answer: a failure.
            const std::string status = request->statusLine_.empty()
                                           ? "HTTP/1.1 " + std::to_string(request->responseCode_)
                                           : request->statusLine_;
            request->Finish(Result::ProtocolError, status);
        } else {
            request->Finish(Result::Success, {});
        }
    }
}

// Returns early when something happens but moves no transfer itself; a poll has to follow.
void WebRequest::WaitForActivity(int milliseconds) {
    curl_multi_poll(MultiHandle::Instance().get(), nullptr, 0, milliseconds, nullptr);
}

int WebRequest::ActiveCount() { return MultiHandle::Instance().active; }

} // namespace Kelvo
