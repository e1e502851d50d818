#pragma once
// WebRequestTask — one queued request: address, optional body, the time
// limit and global headers copied when it was made, and the caller's data.
#include "framework/core/AnyValue.h"
#include "framework/task/PooledTask.h"
#include "data/files/Bytes.h"
#include "data/web/WebRequestEventArgs.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Framework {

enum class WebRequestTaskStatus : std::uint8_t { Todo = 0, Doing = 1, Done = 2, Error = 3 };

// Headers in the order they were set.
using WebRequestHeaders = std::vector<std::pair<std::string, std::string>>;

class WebRequestTask : public PooledTask {
public:
    using ResultCallBack = std::function<void(int code, const WebRequestBaseEventArgs& args)>;

    static std::shared_ptr<WebRequestTask> Create(std::string uri, std::optional<Bytes> postData, int priority,
                                                  float timeout, AnyValue userData,
                                                  std::optional<WebRequestHeaders> headers, ResultCallBack callback);

    WebRequestTaskStatus Status = WebRequestTaskStatus::Todo;
    std::string WebRequestUri;
    std::optional<Bytes> PostData;
    float Timeout = 0;
    AnyValue UserData;
    std::optional<WebRequestHeaders> HttpHead;
    ResultCallBack Callback;

    void Clear() override;

private:
    static inline std::int32_t serial_ = 0;
};

} // namespace Framework
