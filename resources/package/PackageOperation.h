#pragma once
// PackageOperation — one piece of work of a resource package: it ends once,
// on the main thread, with a status and (on failure) an error text. Await it
// in a routine (co_await op), poll isDone(), or add a callback with
// OnCompleted. The handles of asset and scene loads are operations that
// also carry what they loaded.
#include "framework/core/AnyValue.h"
#include "engine/bundle/BundleAsset.h"
#include "engine/core/AsyncOperation.h"

#include <memory>
#include <string>
#include <vector>

namespace Kelvo {
class AssetBundle;
}

namespace Framework::Package {

enum class EOperationStatus { None = 0, Processing = 1, Succeeded = 2, Failed = 3 };

class PackageOperation : public Kelvo::AsyncOperation {
public:
    EOperationStatus Status = EOperationStatus::Processing;
    std::string Error;
    // What a version request found.
    std::string Result;

    void Succeed(std::string result = {});
    void Fail(std::string error);
};

// The argument list a caller attaches to a load; it comes back unchanged.
using LoadArgs = std::shared_ptr<std::vector<AnyValue>>;

class AssetHandle : public PackageOperation {
public:
    std::shared_ptr<Kelvo::BundleAsset> mainObject; // null when the load failed
    LoadArgs Args;
    template <class T> std::shared_ptr<T> AssetObject() const { return std::dynamic_pointer_cast<T>(mainObject); }

    // The bundles the asset comes from stay open while the handle lives.
    std::vector<std::shared_ptr<Kelvo::AssetBundle>> held;
    // Lets go of the asset and its bundles (UnloadUnusedAssets may then close them).
    void Release() {
        mainObject.reset();
        held.clear();
    }
};

class AllAssetsHandle : public PackageOperation {
public:
    std::vector<std::shared_ptr<Kelvo::BundleAsset>> AllAssetObjects;
    std::vector<std::shared_ptr<Kelvo::AssetBundle>> held;
};

class SceneHandle : public PackageOperation {
public:
    std::string SceneName;
    LoadArgs Args;
    std::vector<std::shared_ptr<Kelvo::AssetBundle>> held;
};

} // namespace Framework::Package
