/*
 * Ends an operation once: the first Succeed or Fail stores its outcome before Finish, and later
 * calls return without changing it.
 */
#include "resources/package/PackageOperation.h"

namespace Framework::Package {

void PackageOperation::Succeed(std::string result) {
    if (isDone()) return;
    Status = EOperationStatus::Succeeded;
    Result = std::move(result);
    SetProgress(1);
    Finish();
}

void PackageOperation::Fail(std::string error) {
    if (isDone()) return;
    Status = EOperationStatus::Failed;
    Error = std::move(error);
    Finish();
}

} // namespace Framework::Package
