// Reply records read from the server's text: members of the wrong type or
// missing keep their defaults, members the record lacks are ignored, and an
// unreadable text is code -1.
#include "data/server/ServerRecords.h"

#include <gtest/gtest.h>

namespace Framework {
namespace {

TEST(ServerReplies, DeclaredRepliesReadTheirMembers) {
    const auto versions = ServerReply::ReadReply<DataVersionListData>(
        R"({"code":0,"msg":"ok","data":{"version":{"GameData":3,"Bad":"x"},"extra":1}})");
    EXPECT_EQ(versions.msg, "ok");
    EXPECT_EQ(versions.data.version, (std::map<std::string, std::int32_t>{{"GameData", 3}}));

    const auto exists = ServerReply::ReadReply<UserExistsData>(R"({"code":0,"data":{"uid":9007199254740993,"exists":true}})");
    EXPECT_EQ(exists.data.uid, 9007199254740993);
    EXPECT_TRUE(exists.data.exists);

    const auto keys = ServerReply::ReadReply<DataKeysData>(R"({"code":0,"data":{"Keys":["a",1,"b"]}})");
    EXPECT_EQ(keys.data.Keys, (std::vector<std::string>{"a", "b"}));

    const auto device = ServerReply::ReadReply<DeviceIdData>(R"({"code":2,"data":{"deviceId":7}})");
    EXPECT_EQ(device.code, 2);
    EXPECT_EQ(device.data.deviceId, ""); // a number is no device id

    EXPECT_EQ(ServerReply::ReadReply<DeviceIdData>("not json").code, -1);
}

} // namespace
} // namespace Framework
