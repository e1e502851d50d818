#include "engine/net/WebRequest.h"

#include "engine/core/Time.h"
#include "engine/io/Paths.h"

#include <algorithm>
#include <cctype>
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
    std::int64_t lastPolledFrame = -1;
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
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Trim(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

} // namespace

struct WebRequest::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::FILE* file = nullptr;
    WebRequest* owner = nullptr;

    ~Transfer() {
        if (easy) {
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
        self->owner->downloaded_ += bytes;
        curl_easy_getinfo(self->easy, CURLINFO_RESPONSE_CODE, &self->owner->responseCode_);
        const long code = self->owner->responseCode_;
        if (self->owner->chunkHandler_ && (code == 0 || (code >= 200 && code < 300))) {
            self->owner->chunkHandler_(reinterpret_cast<const std::uint8_t*>(data), bytes);
            return bytes;
        }
        if (self->file) return std::fwrite(data, 1, bytes, self->file);
        self->owner->body_.insert(self->owner->body_.end(), data, data + bytes);
        return bytes;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const std::string line(data, size * count);
        // Each response (after a 100 Continue, too) starts with its status line.
        if (line.rfind("HTTP/", 0) == 0) self->owner->statusLine_ = Trim(line);
        return size * count;
    }
};

WebRequest::WebRequest(std::string url, std::string method) : url_(std::move(url)), method_(std::move(method)) {}

WebRequest::~WebRequest() = default;

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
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
    if (found != headers_.end()) found->second = value;
    else headers_.emplace_back(name, value);
}

bool WebRequest::IsAllowedAddress(const std::string& url, std::string* why) {
    const auto refuse = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    CURLU* parsed = curl_url();
    const bool ok = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    char* scheme = nullptr;
    char* host = nullptr;
    char* path = nullptr;
    if (ok) {
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
        curl_url_get(parsed, CURLUPART_HOST, &host, 0);
        curl_url_get(parsed, CURLUPART_PATH, &path, CURLU_URLDECODE);
    }
    const std::string schemeText = scheme ? Lower(scheme) : "";
    const std::string hostText = host ? Lower(host) : "";
    const std::string pathText = path ? path : "";
    curl_free(scheme);
    curl_free(host);
    curl_free(path);
    curl_url_cleanup(parsed);
    if (!ok) return refuse("Malformed address");
    if (schemeText == "https") return true;
    if (schemeText == "file") {
        if (IsGameFile(pathText)) return true;
        return refuse("File address outside the game's packaged and data folders");
    }
    if (schemeText != "http") return refuse("Unsupported protocol");
    if (hostText == "127.0.0.1" || hostText == "localhost" || hostText == "[::1]" || hostText == "::1") return true;
    return refuse("Insecure address: plain http is only allowed to the local machine");
}

void WebRequest::Send() {
    if (transfer_ || isDone()) return;
    std::string why;
    if (!IsAllowedAddress(url_, &why)) {
        Finish(Result::ConnectionError, why);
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
            curl_easy_cleanup(easy);
            Finish(Result::ConnectionError, "Cannot open " + filePath_ + " for writing");
            return;
        }
    }
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer_.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer_.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    if (timeoutSeconds_ > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds_));
    if (method_ == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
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
    transfer_->easy = easy;
    curl_multi_add_handle(multi.get(), easy);
    ++multi.active;
}

void WebRequest::Abort() {
    if (isDone()) return;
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
        const CURLcode code = message->data.result;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &request->responseCode_);
        if (request->transfer_->file) {
            std::fclose(request->transfer_->file);
            request->transfer_->file = nullptr;
        }
        request->transfer_.reset();
        if (code != CURLE_OK) {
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

void WebRequest::WaitForActivity(int milliseconds) {
    curl_multi_poll(MultiHandle::Instance().get(), nullptr, 0, milliseconds, nullptr);
}

int WebRequest::ActiveCount() { return MultiHandle::Instance().active; }

} // namespace Kelvo
