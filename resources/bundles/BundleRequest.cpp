/*
 * Gets bundle bytes from a file or the web, deciphers them where needed and turns them into an
 * engine bundle. The file variant loads inside its constructor. The web variants send there, and
 * the bundle is built by the IsDone call that first sees the response, so a request has to be
 * polled to finish. The delayed variant wraps another request and takes over its bundle.
 */
#include "resources/bundles/BundleRequest.h"

#include "data/files/CipherKeys.h"
#include "data/files/XXTEAHelper.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"

#include <algorithm>

namespace Framework {

FileBundleRequest::FileBundleRequest(const std::string& path, std::uint32_t checksum, std::uint64_t offset) {
    // Reading a local bundle is quick; the manager still only sees it in its
    // next per-frame step, as with any other request.
    m_assetBundle = Kelvo::AssetBundle::LoadFromFile(path, offset);
}

EncryptedConfigBundleRequest::EncryptedConfigBundleRequest(const std::string& url, std::string key)
    : m_WebRequest(Kelvo::WebRequest::Get(url)), m_Key(std::move(key)) {
    m_WebRequest->Send();
}

EncryptedConfigBundleRequest::~EncryptedConfigBundleRequest() = default;

bool EncryptedConfigBundleRequest::IsDone() {
    if (finished_) return true;
    Kelvo::WebRequest::PollAll();
    if (!m_WebRequest->isDone()) return false;
    // Set before the outcome is known, so later polls return at once and the bytes are deciphered
    // and loaded a single time, even after a failure.
    finished_ = true;
    if (IsError()) return true;
    // The fallback key is looked up when the bytes have arrived, not when the request is made.
    const std::string& key = m_Key.empty() ? CipherKeys::Current().configBundleKey : m_Key;
    // A failed decipher leaves the bundle null while IsError stays false, because IsError reports
    // only network and HTTP failures. Callers must test the bundle too.
    if (const auto plain = XXTEAHelper::Decrypt(m_WebRequest->data(), key)) m_assetBundle = Kelvo::AssetBundle::LoadFromMemory(*plain);
    return true;
}

bool EncryptedConfigBundleRequest::IsError() const { return m_WebRequest->isNetworkError() || m_WebRequest->isHttpError(); }

float EncryptedConfigBundleRequest::Progress() const { return m_WebRequest->isDone() ? 1.0f : 0.0f; }

WebBundleRequest::WebBundleRequest(const std::string& url) : m_WebRequest(Kelvo::WebRequest::Get(url)) { m_WebRequest->Send(); }

WebBundleRequest::~WebBundleRequest() = default;

bool WebBundleRequest::IsDone() {
    if (finished_) return true;
    Kelvo::WebRequest::PollAll();
    if (!m_WebRequest->isDone()) return false;
    finished_ = true;
    if (!IsError()) m_assetBundle = Kelvo::AssetBundle::LoadFromMemory(m_WebRequest->data());
    return true;
}

bool WebBundleRequest::IsError() const { return m_WebRequest->isNetworkError() || m_WebRequest->isHttpError(); }

float WebBundleRequest::Progress() const { return m_WebRequest->isDone() ? 1.0f : 0.0f; }

DelayedBundleRequest::DelayedBundleRequest(std::unique_ptr<BundleRequest> inner, double seconds)
    : inner_(std::move(inner)), readyAt_(Kelvo::Time::unscaledTime() + seconds), seconds_(seconds) {}

bool DelayedBundleRequest::IsDone() {
    // The inner request is not asked until the wait is over, so even a file that is already loaded
    // reports unfinished until then.
    if (Kelvo::Time::unscaledTime() < readyAt_ || !inner_->IsDone()) return false;
    m_assetBundle = inner_->m_assetBundle;
    return true;
}

float DelayedBundleRequest::Progress() const {
    // With seconds_ 4 and 1 second passed, 3 remain: waited is 1 - 3/4 = 0.25, which adds 0.125 to
    // the progress. Zero seconds skips the division and counts as fully waited.
    const double waited = seconds_ > 0 ? 1 - (readyAt_ - Kelvo::Time::unscaledTime()) / seconds_ : 1;
    return 0.5f * static_cast<float>(std::clamp(waited, 0.0, 1.0)) + 0.5f * inner_->Progress();
}

} // namespace Framework
