#pragma once
// ZelSDK::IapReport — the purchase namespace's report class. It holds
// nothing: the purchase reports go through ReportManager (pay_show,
// resume_request, resume_success).
namespace ZelSDK {

class IapReport {};

} // namespace ZelSDK
