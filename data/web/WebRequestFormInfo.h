#pragma once
// WebRequestFormInfo — a form to post together with the caller's user data,
// kept as one value until the request is made.
#include "framework/core/AnyValue.h"
#include "engine/net/WebForm.h"

#include <memory>

namespace Framework {

class WebRequestFormInfo {
public:
    static WebRequestFormInfo Create(std::shared_ptr<Kelvo::WebForm> wwwForm, AnyValue userData);

    // None once cleared.
    const std::shared_ptr<Kelvo::WebForm>& WWWForm() const { return wwwForm_; }
    const AnyValue& UserData() const { return userData_; }
    void Clear();

private:
    std::shared_ptr<Kelvo::WebForm> wwwForm_;
    AnyValue userData_;
};

} // namespace Framework
