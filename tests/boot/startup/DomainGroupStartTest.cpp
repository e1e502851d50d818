// The start-up's domain check: the build's ResourceCollection (group A) read
// from the packaged resources against the phone's net group; a mismatch is an
// error line and a toast, and the start goes on.
#include "tests/boot/startup/BootRig.h"

namespace BootTesting {
namespace {

struct DomainCase {
    const char* netGroup;
    bool mismatch;
};

class DomainGroupStartTest : public BootRig, public ::testing::WithParamInterface<DomainCase> {};

TEST_P(DomainGroupStartTest, TheBuildsGroupIsCheckedAgainstThePhones) {
    Platform::SimulatedPlatform* phone = Platform::SimulatedPlatform::Current();
    phone->state().netGroup = GetParam().netGroup;
    StartGame();
    EXPECT_EQ(Count("检测域名是否合规"), 1) << Dump();
    const std::string error = std::string("域名不合法：资管桶选择的是[A]域名，实际发布任务为[") + GetParam().netGroup + "]";
    EXPECT_EQ(Count(error), GetParam().mismatch ? 1 : 0) << Dump();
    const auto& calls = phone->calls();
    const bool toasted = std::any_of(calls.begin(), calls.end(), [](const auto& call) {
        return call.method == "showToast" && !call.args.empty() &&
               Platform::JavaAs<std::string>(call.args[0]) == "错误!，域名隔离发生异常!!!";
    });
    EXPECT_EQ(toasted, GetParam().mismatch);
}

INSTANTIATE_TEST_SUITE_P(Groups, DomainGroupStartTest, ::testing::Values(DomainCase{"A", false}, DomainCase{"B", true}),
                         [](const auto& info) { return std::string(info.param.netGroup); });

} // namespace
} // namespace BootTesting
