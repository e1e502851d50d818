// The game's own clips in content/audio (written by tools/soundgen): every
// audio table path has a file that decodes, one-shots are short and start
// and end silent, and the music loop is 8-16 s with no step at its seam.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Kelvo {
namespace {

const std::filesystem::path kContent = std::filesystem::path(VEMT_SOURCE_DIR) / "content";

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Left channel of the mixer's signed 16-bit output.
std::vector<int> Left(const AudioClip& clip) {
    std::vector<int> out;
    auto* samples = reinterpret_cast<const std::int16_t*>(clip.data());
    for (std::int64_t i = 0; i < clip.samples(); ++i) out.push_back(samples[i * clip.channels()]);
    return out;
}

struct Row {
    int id;
    std::string path;
};

std::vector<Row> TableRows() {
    std::ifstream file(kContent / "config/AudioConfig.json");
    auto table = nlohmann::json::parse(file);
    std::vector<Row> rows;
    for (const auto& row : table["Datas"]) {
        std::string path = row["ResPath"];
        std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
        rows.push_back({row["id"], path});
    }
    return rows;
}

class GeneratedSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_TRUE(AudioDevice::Open());
        ASSERT_EQ(AudioDevice::frameBytes(), 2 * AudioDevice::channelCount()); // 16-bit output
    }
};

TEST_F(GeneratedSoundsTest, EveryTableClipDecodesWithAFittingLength) {
    std::vector<Row> rows = TableRows();
    ASSERT_EQ(rows.size(), 9u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        // Table paths are "Audio/..."; the files live under content/audio.
        auto clip = AudioClip::FromBytes(row.path, ReadFile(kContent / row.path));
        ASSERT_TRUE(clip);
        if (row.id == 1001) {
            EXPECT_GE(clip->length(), 8.0f);
            EXPECT_LE(clip->length(), 16.0f);
            continue;
        }
        EXPECT_GT(clip->length(), 0.1f);
        EXPECT_LT(clip->length(), 2.5f);
        std::vector<int> left = Left(*clip);
        EXPECT_LT(std::abs(left.front()), 200);
        EXPECT_LT(std::abs(left.back()), 200);
    }
}

TEST_F(GeneratedSoundsTest, MusicLoopHasNoClickAtItsSeam) {
    auto clip = AudioClip::FromBytes("music", ReadFile(kContent / "audio/music/bg_music.ogg"));
    ASSERT_TRUE(clip);
    std::vector<int> left = Left(*clip);
    ASSERT_GT(left.size(), 1000u);
    std::vector<int> steps;
    for (std::size_t i = 1; i < left.size(); ++i) steps.push_back(std::abs(left[i] - left[i - 1]));
    std::sort(steps.begin(), steps.end());
    int typical = steps[steps.size() * 99 / 100];
    int seam = std::abs(left.front() - left.back());
    EXPECT_LE(seam, typical) << "step at the loop point " << seam << ", 99% of steps below " << typical;
    EXPECT_LT(std::abs(left.front()), 400); // starts near a zero crossing
}

} // namespace
} // namespace Kelvo
