#pragma once
// BundleRequest — one bundle load in flight, polled by the bundle manager
// once per frame. The bundle is null once done when the load failed.
#include "engine/bundle/AssetBundle.h"

#include <memory>
#include <string>

namespace Kelvo { class WebRequest; }

namespace Framework {

class BundleRequest {
public:
    virtual ~BundleRequest() = default;
    // True once finished; the call that sees it finished stores the bundle.
    virtual bool IsDone() = 0;
    virtual bool IsError() const = 0;
    virtual float Progress() const = 0;

    std::shared_ptr<Kelvo::AssetBundle> m_assetBundle;
};

// A bundle file, read from a byte offset (enciphered bundles carry a header).
class FileBundleRequest : public BundleRequest {
public:
    FileBundleRequest(const std::string& path, std::uint32_t checksum, std::uint64_t offset);
    bool IsDone() override { return true; }
    bool IsError() const override { return false; }
    float Progress() const override { return 1; }
};

// A configuration bundle enciphered whole under XXTEA, fetched and deciphered
// in memory. An empty key means the configuration-bundle key.
class EncryptedConfigBundleRequest : public BundleRequest {
public:
    EncryptedConfigBundleRequest(const std::string& url, std::string key);
    ~EncryptedConfigBundleRequest() override;
    bool IsDone() override;
    bool IsError() const override;
    float Progress() const override;

private:
    std::unique_ptr<Kelvo::WebRequest> m_WebRequest;
    std::string m_Key;
    bool finished_ = false;
};

// A plain bundle fetched through a web request.
class WebBundleRequest : public BundleRequest {
public:
    explicit WebBundleRequest(const std::string& url);
    ~WebBundleRequest() override;
    bool IsDone() override;
    bool IsError() const override;
    float Progress() const override;

private:
    std::unique_ptr<Kelvo::WebRequest> m_WebRequest;
    bool finished_ = false;
};

// Another request that finishes only once `seconds` of unscaled game time
// have passed since it was made: bundle reads as slow as a slow phone's
// storage, to watch the loading screen follow (AssetBundleManager::SceneReadDelay).
class DelayedBundleRequest : public BundleRequest {
public:
    DelayedBundleRequest(std::unique_ptr<BundleRequest> inner, double seconds);
    bool IsDone() override;
    bool IsError() const override { return inner_->IsError(); }
    // Time counts as the first half, the read itself as the second.
    float Progress() const override;

private:
    std::unique_ptr<BundleRequest> inner_;
    double readyAt_;
    double seconds_;
};

} // namespace Framework
