// The old loader's bundle downloads through the download module.
#include "resources/loader/ResourcesModule.h"
#include "resources/patch/IBundleServices.h"
#include "tests/resources/download/DownloadRig.h"
#include "tests/support/ErrorLines.h"

namespace Framework::Download::Testing {
namespace {

// Bundle services that know one folder and one address per bundle name.
class AddressedServices : public IBundleServices {
public:
    std::string folder, base;
    bool local = false;
    bool CheckContentIntegrity(const std::string&) override { return true; }
    BundleAssetInfo GetAssetBundleInfo(const std::string& name) override {
        return {name, folder + "/" + name, base.empty() ? "" : base + name, 1, false, name, "", false};
    }
    RawAssetInfo GetRawAssetInfo(const std::string& name) override { return {name, folder + "/" + name}; }
    bool CheckHaveLocalAsset(const std::string&) override { return local; }
};

class DownloadAssetTest : public DownloadTest {
protected:
    void SetUp() override {
        DownloadTest::SetUp();
        services->folder = folder.path();
        ResourcesModule::bundleServices = services;
    }
    void TearDown() override {
        ResourcesModule::bundleServices.reset();
        DownloadTest::TearDown();
    }
    std::shared_ptr<AddressedServices> services = std::make_shared<AddressedServices>();
    ResourcesModule module;
};

TEST_F(DownloadAssetTest, ABundleIsFetchedOnceWhileQueuedAndNotAtAllWhenLocal) {
    const std::string body = Body(5000, 21);
    server.Put("ui.ab", body, {Answer::Slow});
    services->base = server.Url("");
    const int id = module.DownloadAsset("ui.ab", 0);
    ASSERT_GT(id, 0);
    EXPECT_EQ(module.DownloadAsset("ui.ab", 5), id);
    server.ReleaseSlow();
    RunUntilEnded({id});
    ASSERT_EQ(End(id)->kind, 'k') << End(id)->error;
    EXPECT_EQ(ReadFile(Path("ui.ab")), body);
    services->local = true;
    EXPECT_EQ(module.DownloadAsset("ui.ab", 0), -1);
}

// The packaged list has no addresses: asking must not throw.
TEST_F(DownloadAssetTest, ABundleWithoutAnAddressIsRefusedWithALogLine) {
    ::Testing::ErrorLines errors;
    EXPECT_EQ(module.DownloadAsset("ui.ab", 0), -1);
    EXPECT_TRUE(errors.Contains("ui.ab"));
    EXPECT_EQ(DownloadManager::Instance().WaitingTaskCount(), 0);
}

} // namespace
} // namespace Framework::Download::Testing
