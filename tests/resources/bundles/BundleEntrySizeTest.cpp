// A bundle whose zip lies about an entry's size is refused before the entry's
// buffer is made: the size it claims must fit what the bundle could hold.
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleBuilder.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace Kelvo {
namespace {

void PutLe32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Writes `claimed` as the entry's uncompressed size into its local header
// and its central directory record.
void ClaimSize(std::vector<std::uint8_t>& zip, const std::string& entry, std::uint32_t claimed) {
    const auto nameAt = [&](std::size_t record, std::size_t nameOffset, std::size_t lengthOffset) {
        const std::size_t length = zip[record + lengthOffset] | (zip[record + lengthOffset + 1] << 8);
        return length == entry.size() && std::memcmp(&zip[record + nameOffset], entry.data(), length) == 0;
    };
    for (std::size_t i = 0; i + 46 < zip.size(); ++i) {
        if (zip[i] != 'P' || zip[i + 1] != 'K') continue;
        if (zip[i + 2] == 3 && zip[i + 3] == 4 && nameAt(i, 30, 26)) PutLe32(zip, i + 22, claimed);
        if (zip[i + 2] == 1 && zip[i + 3] == 2 && nameAt(i, 46, 28)) PutLe32(zip, i + 24, claimed);
    }
}

TEST(BundleEntrySize, AnEntryClaimingMoreThanTheBundleCanHoldIsRefused) {
    const struct {
        const char* name;
        std::uint32_t claimed; // 0: as written
        bool opens;
    } cases[] = {
        {"as written", 0, true},
        {"past the hard limit", 0xF0000000u, false},
        {"more than its packed bytes can unpack to", 50u << 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto zip = AssetBundleBuilder(std::string("sized-") + c.name).Add("a.txt", std::string(1000, 'a')).Build();
        ASSERT_TRUE(zip);
        if (c.claimed) ClaimSize(*zip, "a.txt", c.claimed);
        int refusals = 0;
        const int listener = Log::AddListener([&](LogLevel, std::string_view line) {
            refusals += line.find("more than the bundle can hold") != std::string_view::npos;
        });
        Log::SetEcho(false);
        const auto bundle = AssetBundle::LoadFromMemory(*zip);
        Log::SetEcho(true);
        Log::RemoveListener(listener);
        EXPECT_EQ(bundle != nullptr, c.opens);
        // Refused for what it claims, before a buffer of that size was asked for.
        EXPECT_EQ(refusals, c.opens ? 0 : 1);
        if (bundle) bundle->Unload(true);
    }
}

} // namespace
} // namespace Kelvo
