// The shipped forms of a bundle file and the XOR reading stream.
#include "tests/support/TempFolder.h"
#include "resources/encryption/BundleEncryption.h"
#include "resources/encryption/BundleStream.h"

#include "data/files/CipherKeys.h"
#include "data/files/XXTEAHelper.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleBuilder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace Framework;

namespace {

// Builds one real bundle per test and keeps its bytes in built_, the reference that every shipped
// form must lead back to.
class BundleEncryptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = folder_ + "/built";
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a missing
        // bundle.
        ASSERT_TRUE(Kelvo::AssetBundleBuilder("ui/panel.ab").Add("Panel.json", "{\"x\":1}").Write(path_));
        std::ifstream in(path_, std::ios::binary);
        built_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void Save(const std::string& path, const Bytes& bytes) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a test opens it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ::Testing::TempFolder temp_{"vemt-forms"};
    // Initialised from temp_, so it must stay declared after it.
    const std::string folder_ = temp_.path();
    std::string path_;
    Bytes built_;
};

TEST_F(BundleEncryptionTest, OffsetFormHasOneZeroPerNameCharacter) {
    const std::string name = "abcdefghij/klmnopqrs"; // 20 characters
    const auto result = ZelEncryption::Encrypt(name, path_);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->loadMethod, BundleLoadMethod::LoadFromFileOffset);
    // The slash counts as a character: 10 + 1 + 9 gives 20 bytes in front of the bundle.
    ASSERT_EQ(result->encryptedData.size(), built_.size() + 20);
    EXPECT_TRUE(std::all_of(result->encryptedData.begin(), result->encryptedData.begin() + 20, [](auto b) { return b == 0; }));
    Save(folder_ + "/offset", result->encryptedData);
    // The reader gets its offset from the name alone, so OffsetOf must agree with the number of
    // zeros Encrypt wrote. A difference of one byte would start the load in the wrong place.
    auto bundle = Kelvo::AssetBundle::LoadFromFile(folder_ + "/offset", ZelEncryption::OffsetOf(name));
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->Contains("Panel"));
    bundle->Unload(true);
}

TEST_F(BundleEncryptionTest, ConfigNamesGetTheMemoryFormCaseSensitively) {
    const auto memory = ZelEncryption::Encrypt("res/data_config/all", path_);
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->loadMethod, BundleLoadMethod::LoadFromMemory);
    // Decrypting with the current asset key must give back exactly the built bytes, with no prefix
    // or padding left.
    const auto plain = XXTEAHelper::Decrypt(memory->encryptedData, CipherKeys::Current().assetFileKey);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, built_);
    // The same name in capitals misses the config rule and falls back to the offset form.
    EXPECT_EQ(ZelEncryption::Encrypt("res/DATA_CONFIG/all", path_)->loadMethod, BundleLoadMethod::LoadFromFileOffset);
}

TEST_F(BundleEncryptionTest, XorStreamReadsTheSameInPiecesAndAfterASeek) {
    const auto result = FileStreamEncryption::Encrypt("ui/panel.ab", path_);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->loadMethod, BundleLoadMethod::LoadFromStream);
    Save(folder_ + "/xor", result->encryptedData);
    const int size = static_cast<int>(built_.size());

    BundleStream whole(folder_ + "/xor");
    EXPECT_EQ(whole.Length(), size);
    Bytes all(size);
    EXPECT_EQ(whole.Read(all.data(), 0, size), size);
    EXPECT_EQ(all, built_);

    BundleStream halves(folder_ + "/xor");
    Bytes pieces(size);
    const int half = size / 2;
    EXPECT_EQ(halves.Read(pieces.data(), 0, half), half);
    // The second read starts in the middle of the file and writes at an offset in the buffer.
    // Decoding must therefore not depend on where a read begins. Using size - half also covers odd
    // sizes: 101 bytes split into 50 and 51.
    EXPECT_EQ(halves.Read(pieces.data(), half, size - half), size - half);
    EXPECT_EQ(pieces, built_);

    BundleStream seeked(folder_ + "/xor");
    seeked.Seek(half);
    // The filler shows which bytes the read wrote. The request is for size bytes but only size -
    // half remain after the seek, so the end of the buffer must keep 0xEE.
    Bytes tail(size, 0xEE);
    EXPECT_EQ(seeked.Read(tail.data(), 0, size), size - half) << "a short read at the end";
    EXPECT_TRUE(std::equal(tail.begin(), tail.begin() + (size - half), built_.begin() + half));
    EXPECT_TRUE(std::all_of(tail.begin() + (size - half), tail.end(), [](auto b) { return b == 0xEE; })) << "the rest is untouched";
}

} // namespace
