/*
 * Bundles a form and user data by moving both in; Clear drops this object's share of the form and
 * its data.
 */
#include "data/web/WebRequestFormInfo.h"

namespace Framework {

WebRequestFormInfo WebRequestFormInfo::Create(std::shared_ptr<Kelvo::WebForm> wwwForm, AnyValue userData) {
    WebRequestFormInfo info;
    info.wwwForm_ = std::move(wwwForm);
    info.userData_ = std::move(userData);
    return info;
}

void WebRequestFormInfo::Clear() {
    wwwForm_.reset();
    userData_ = AnyValue();
}

} // namespace Framework
