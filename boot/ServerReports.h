#pragma once
// ServerReports — plugs the server client's analytics events (sync steps,
// failed requests) into the SDK's reporter, which sits above the data layer.
namespace Framework::ServerReports {

void Install();

} // namespace Framework::ServerReports
