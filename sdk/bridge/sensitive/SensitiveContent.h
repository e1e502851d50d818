#pragma once
// ZelSDK::SensitiveContent — the platform's checks of text against its
// sensitive-content rules, part of the SDK tool manager: a verdict returned
// at once (CheckSensitiveWord), and the external content-check service,
// answered later by "checkThirdSensitiveInfoCallback".
//
//   tools->sensitive().CheckThirdSensitiveInfo_M(name, [](CheckSensitiveReult r) { if (r.IsOk) ... }, 1, "name");
//
// Every answer reaches its caller, with IsOk false on any failure. The
// callers wait in the order they asked and each takes the next answer, so
// the verdict on one text never passes another text.
#include <deque>
#include <functional>
#include <string>

namespace Kelvo {
class Component;
}

namespace ZelSDK {

struct CheckSensitiveReult {
    bool IsOk = false;
};

// The JSON text under "result" of the external service's answer.
struct SensitiveCheckData {
    std::string riskDescription;
    std::string requestId;
    bool levelFlag = false;
};
struct SensitiveCheckResponse {
    std::string code;
    std::string msg;
    SensitiveCheckData data;
};

class SensitiveContent {
public:
    using Callback = std::function<void(CheckSensitiveReult)>;

    // The platform's verdict on the text; empty while the SDK is ignored.
    std::string CheckSensitiveWord(const std::string& content);
    // The platform checks the text on its own; nothing comes back here.
    void CheckSensitiveWordByUrlStatic(const std::string& value);
    void CheckThirdSensitiveInfoStatic(int etype, const std::string& checkInfo, const std::string& scenestr);
    // Asks the external service; callBack gets its verdict.
    void CheckThirdSensitiveInfo_M(const std::string& checkInfo, Callback callBack, int etype, const std::string& scenestr);

    void checkThirdSensitiveInfoCallback(const std::string& data);
    void RegisterAnswers(Kelvo::Component& host);

    // Callers still waiting for a verdict.
    size_t waiting() const { return CheckThirdSensitiveInfoCallBack.size(); }

private:
    std::deque<Callback> CheckThirdSensitiveInfoCallBack;
};

} // namespace ZelSDK
