/*
 * Builds a request task from its parts and resets one to its blank state. Create numbers tasks
 * from one counter shared by the whole process.
 */
#include "data/web/WebRequestTask.h"

namespace Framework {

std::shared_ptr<WebRequestTask> WebRequestTask::Create(std::string uri, std::optional<Bytes> postData, int priority,
                                                       float timeout, AnyValue userData,
                                                       std::optional<WebRequestHeaders> headers,
                                                       ResultCallBack callback) {
    auto task = std::make_shared<WebRequestTask>();
    // Incremented before use, so the first task gets 1.
    task->SerialId = ++serial_;
    task->Priority = priority;
    // Copied before the next line moves uri away; in the other order the description could end up
    // empty.
    task->Description = uri;
    task->WebRequestUri = std::move(uri);
    task->PostData = std::move(postData);
    task->Timeout = timeout;
    task->UserData = std::move(userData);
    task->HttpHead = std::move(headers);
    task->Callback = std::move(callback);
    return task;
}

// Resets the base part first, then this class's fields. Dropping UserData and Callback also
// releases whatever they hold for the caller.
void WebRequestTask::Clear() {
    PooledTask::Clear();
    Status = WebRequestTaskStatus::Todo;
    WebRequestUri.clear();
    PostData.reset();
    Timeout = 0;
    UserData = AnyValue();
    HttpHead.reset();
    Callback = nullptr;
}

} // namespace Framework
