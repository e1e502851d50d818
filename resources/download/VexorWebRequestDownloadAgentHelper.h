#pragma once
// VexorWebRequestDownloadAgentHelper — one download on the engine's web
// request. Each piece of the body is passed on through one reused 4096-byte
// buffer as it arrives; the length deltas of a frame, and then the end, are
// told from the component's Update, outside the transport's poll.
#include "engine/net/WebRequest.h"
#include "resources/download/DownloadAgentHelperBase.h"

#include <array>
#include <memory>

namespace Framework::Download {

class VexorWebRequestDownloadAgentHelper : public DownloadAgentHelperBase {
public:
    static constexpr int CachedBytesLength = 4096;

    ~VexorWebRequestDownloadAgentHelper() override;

    void SetDownloadAgentHelperUpdateBytes(BytesHandler handler) override { bytes_ = std::move(handler); }
    void SetDownloadAgentHelperUpdateLength(LengthHandler handler) override { length_ = std::move(handler); }
    void SetDownloadAgentHelperComplete(CompleteHandler handler) override { complete_ = std::move(handler); }
    void SetDownloadAgentHelperError(ErrorHandler handler) override { error_ = std::move(handler); }

    void Download(const std::string& uri, const AnyValue& userData) override;
    void Download(const std::string& uri, std::int64_t fromPosition, const AnyValue& userData) override;
    void Download(const std::string& uri, std::int64_t fromPosition, std::int64_t toPosition,
                  const AnyValue& userData) override;
    void Reset() override;
    // Ends the download and destroys the helper's scene object.
    void Shutdown() override;

protected:
    void Update() override;

private:
    bool HasHandlers() const;
    void Send(const std::string& uri, const std::string& range);
    void OnChunk(const std::uint8_t* data, std::size_t length);

    std::array<std::uint8_t, CachedBytesLength> cachedBytes_{};
    std::unique_ptr<Kelvo::WebRequest> request_;
    bool ranged_ = false;
    bool firstChunk_ = true;
    std::int64_t pendingLength_ = 0; // received since the last Update
    BytesHandler bytes_;
    LengthHandler length_;
    CompleteHandler complete_;
    ErrorHandler error_;
};

} // namespace Framework::Download
