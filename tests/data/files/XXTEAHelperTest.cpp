#include "data/files/CipherKeys.h"
#include "data/files/XXTEAHelper.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Framework {
namespace {

Bytes Sequence(std::size_t n) {
    Bytes bytes(n);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    return bytes;
}

TEST(XXTEAHelper, SizesAndRoundTripsUnderEveryKey) {
    const CipherKeys keys;
    struct Case {
        std::size_t plain;
        std::size_t enciphered;
    };
    const Case cases[] = {{1, 8}, {3, 8}, {4, 8}, {5, 12}, {8, 12}, {9, 16}, {1000, 1004}};
    for (const std::string& key : {keys.gameDataKey, keys.assetFileKey, keys.configBundleKey}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(key + " / " + std::to_string(c.plain));
            const Bytes plain = Sequence(c.plain);
            const Bytes enciphered = XXTEAHelper::Encrypt(plain, key);
            EXPECT_EQ(enciphered.size(), c.enciphered);
            EXPECT_NE(enciphered, plain);
            const auto back = XXTEAHelper::Decrypt(enciphered, key);
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(*back, plain);
        }
    }
}

TEST(XXTEAHelper, EmptyDataPassesThroughBothWays) {
    EXPECT_TRUE(XXTEAHelper::Encrypt(Bytes{}, "kemPul").empty());
    const auto back = XXTEAHelper::Decrypt(Bytes{}, "kemPul");
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->empty());
}

TEST(XXTEAHelper, KeyPaddingEquivalences) {
    const Bytes plain = Sequence(21);
    // Six characters are 12 key bytes, padded with zeros to 16.
    EXPECT_EQ(XXTEAHelper::Encrypt(plain, std::string("kemPul")),
              XXTEAHelper::Encrypt(plain, std::string("kemPul\0\0", 8)));
    // Only the first 16 key bytes (8 characters) take part.
    EXPECT_EQ(XXTEAHelper::Encrypt(plain, std::string("TolvaRekin")), XXTEAHelper::Encrypt(plain, std::string("TolvaRek")));
    // Key texts are UTF-16: the byte form of "ab" is a,0,b,0.
    EXPECT_EQ(XXTEAHelper::KeyBytes("ab"), (Bytes{'a', 0, 'b', 0}));
}

TEST(XXTEAHelper, WrongKeyOrDamageNeverReadsPastTheData) {
    for (std::size_t n : {1u, 4u, 5u, 64u, 333u}) {
        SCOPED_TRACE(n);
        const Bytes plain = Sequence(n);
        const Bytes enciphered = XXTEAHelper::Encrypt(plain, "Ravavari");
        const auto wrong = XXTEAHelper::Decrypt(enciphered, "Ravavarj");
        if (wrong) {
            EXPECT_LE(wrong->size(), enciphered.size() - 4);
            EXPECT_NE(*wrong, plain);
        }
        Bytes cut(enciphered.begin(), enciphered.end() - 4);
        if (const auto damaged = XXTEAHelper::Decrypt(cut, "Ravavari")) {
            EXPECT_LE(damaged->size(), cut.size());
        }
    }
    // Too short to hold a length word at all.
    EXPECT_FALSE(XXTEAHelper::Decrypt(Bytes{1, 2, 3}, "Ravavari").has_value());
}

// The keys are settings: a settings text replaces what it names, and any
// member it lacks or gives as no text keeps its default, so saves written
// under the defaults still read.
TEST(CipherKeys, SettingsReplaceTheKeysTheyNameAndKeepTheDefaults) {
    Kelvo::Log::SetEcho(false);
    const CipherKeys defaults;
    const CipherKeys given = CipherKeys::FromSettings(R"({"gameDataKey":"k1","assetFileKey":7})", "test");
    EXPECT_EQ(given.gameDataKey, "k1");
    EXPECT_EQ(given.assetFileKey, defaults.assetFileKey);
    EXPECT_EQ(given.configBundleKey, defaults.configBundleKey);
    const CipherKeys broken = CipherKeys::FromSettings("{not json", "test");
    EXPECT_EQ(broken.gameDataKey, defaults.gameDataKey);
    Kelvo::Log::SetEcho(true);
    EXPECT_EQ(defaults.gameDataKey, "kemPul");
    EXPECT_EQ(defaults.assetFileKey, "Ravavari");
    EXPECT_EQ(defaults.configBundleKey, "TolvaRekin");

    // The shipped settings name the defaults: every stored file still reads.
    const auto shipped = Kelvo::ReadTextFile(std::filesystem::path(VEMT_SOURCE_DIR) / "content" / CipherKeys::SettingsFileName);
    ASSERT_TRUE(shipped);
    const CipherKeys packaged = CipherKeys::FromSettings(*shipped, "content");
    EXPECT_EQ(packaged.gameDataKey, defaults.gameDataKey);
    EXPECT_EQ(packaged.assetFileKey, defaults.assetFileKey);
    EXPECT_EQ(packaged.configBundleKey, defaults.configBundleKey);
}

} // namespace
} // namespace Framework
