// The old loader's bundle downloads through the download module.
#include "resources/bundles/AssetBundleManager.h"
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
    DownloadCheck check; // what the list says of every file
    bool CheckContentIntegrity(const std::string&) override { return true; }
    BundleAssetInfo GetAssetBundleInfo(const std::string& name) override {
        BundleAssetInfo info{name, folder + "/" + name, base.empty() ? "" : base + name, 1, false, name, "", false};
        info.MD5 = check.MD5;
        info.Size = static_cast<std::uint64_t>(check.Size);
        return info;
    }
    RawAssetInfo GetRawAssetInfo(const std::string& name) override { return {name, folder + "/" + name}; }
    bool CheckHaveLocalAsset(const std::string&) override { return local; }
};

class DownloadAssetTest : public DownloadTest {
protected:
    void SetUp() override {
        DownloadTest::SetUp();
        services->folder = folder.path();
        AssetBundleManager::bundleServices = services;
    }
    void TearDown() override {
        AssetBundleManager::bundleServices.reset();
        DownloadTest::TearDown();
    }
    std::shared_ptr<AddressedServices> services = std::make_shared<AddressedServices>();
    ResourcesModule module;
};

TEST_F(DownloadAssetTest, ABundleIsFetchedOnceWhileQueuedAndNotAtAllWhenLocal) {
    const std::string body = Body(5000, 21);
    server.Put("ui.ab", body, {Answer::Slow});
    services->base = server.Url("");
    services->check = CheckOf(body);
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

// A file other than the list says is refused and never replaces the bundle;
// without a size and MD5 to check against nothing is fetched.
TEST_F(DownloadAssetTest, ADownloadIsCheckedAgainstTheList) {
    const std::string body = Body(5000, 22);
    server.Put("ui.ab", std::string(400 * 1024, 'x'));
    services->base = server.Url("");
    services->check = CheckOf(body);
    const int id = module.DownloadAsset("ui.ab", 0);
    ASSERT_GT(id, 0);
    RunUntilEnded({id});
    ASSERT_NE(End(id), nullptr);
    EXPECT_EQ(End(id)->kind, 'f');
    EXPECT_FALSE(std::filesystem::exists(Path("ui.ab")));

    ::Testing::ErrorLines errors;
    services->check = {};
    EXPECT_EQ(module.DownloadAsset("ui.ab", 0), -1);
    EXPECT_TRUE(errors.Contains("ui.ab"));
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
