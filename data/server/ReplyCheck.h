#pragma once
// ReplyCheck — what every reply of the login and data server goes through,
// whoever sent the request: a transport failure, a reply that is no JSON
// object and a non-zero code are each logged, broadcast and reported the
// same way. `tag` names the sender in the log lines ("[1]" for transmitter
// 1, empty for HttpManager).
#include "data/server/ServerRecords.h"

#include <optional>
#include <string>

namespace Framework::ReplyCheck {

// "GF_HttpWebRequestError" [error, url], a report with -9999, a warning.
void TransportFailed(const std::string& tag, int id, const std::string& error, const std::string& url);
// The reply's common members; none (after the failure handling) when the
// text is no JSON object. A non-zero code is broadcast as
// "GF_HttpServerErrorCode" [code, msg] and reported.
std::optional<IResponseData> Check(const std::string& tag, int id, const std::string& url, const std::string& text);

} // namespace Framework::ReplyCheck
