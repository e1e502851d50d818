#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace Kelvo {
namespace {

// A process that leaves through exit() runs the static destructors in the
// reverse order of construction. A manager whose static state was made
// before the first bundle opened still holds bundles when the table of open
// bundles is already gone; unloading them then must not touch that table.
// (This folder is its own test program, so no bundle opened before.)
TEST(BundleExitDeathTest, BundlesHeldByAnEarlierStaticSurviveExit) {
    EXPECT_EXIT(
        {
            static std::shared_ptr<AssetBundle> heldByAManager;
            const auto bytes = AssetBundleBuilder("held").Add("a.txt", "x").Build();
            heldByAManager = bytes ? AssetBundle::LoadFromMemory(*bytes) : nullptr;
            std::exit(heldByAManager ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace Kelvo
