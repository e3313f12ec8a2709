// The entertainment player's key click, CLICK_RCD, as the build generates it: read the way
// the player's click loader reads a wave (RIFF header, chunks up to the RIFF size, bodies
// padded to even lengths, a "fmt " chunk of at least 14 bytes and a "data" chunk) and
// listened to: a short, clear click that starts and ends in silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "picture_file.h"

namespace pictures_test {
namespace {

constexpr int kSilence = 128;  // 8-bit PCM is unsigned

uint32_t u32(const std::vector<unsigned char>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
}
uint16_t u16(const std::vector<unsigned char>& bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

class KeyClick : public ::testing::Test {
protected:
    void SetUp() override {
        bytes_ = read_bytes(CLICK_RCD_FILE);
        ASSERT_GE(bytes_.size(), 12u);
        ASSERT_EQ(std::string(bytes_.begin(), bytes_.begin() + 4), "RIFF");
        ASSERT_EQ(std::string(bytes_.begin() + 8, bytes_.begin() + 12), "WAVE");
        const size_t end = 8 + size_t{u32(bytes_, 4)};
        ASSERT_LE(end, bytes_.size());
        size_t at = 12;
        while (at + 8 <= end) {
            const std::string id(bytes_.begin() + at, bytes_.begin() + at + 4);
            const size_t size = u32(bytes_, at + 4);
            ASSERT_LE(at + 8 + size, end) << "chunk " << id << " runs past the RIFF size";
            ASSERT_FALSE(chunks_.contains(id)) << "chunk " << id << " twice";
            chunks_[id] = std::vector<unsigned char>(bytes_.begin() + at + 8, bytes_.begin() + at + 8 + size);
            order_.push_back(id);
            at += 8 + size + size % 2;
        }
        ASSERT_EQ(at, end) << "the chunks do not fill the RIFF size";
        ASSERT_TRUE(chunks_.contains("fmt ") && chunks_.contains("data"));
    }

    std::vector<unsigned char> bytes_;
    std::map<std::string, std::vector<unsigned char>> chunks_;
    std::vector<std::string> order_;
};

TEST_F(KeyClick, IsA184ByteWaveOfOneChannel22050Hz8BitPcm) {
    EXPECT_EQ(bytes_.size(), 184u);
    EXPECT_EQ(u32(bytes_, 4), bytes_.size() - 8);
    const std::vector<unsigned char>& fmt = chunks_["fmt "];
    ASSERT_GE(fmt.size(), 16u);  // the loader needs 14; the PCM record adds the sample size
    EXPECT_EQ(u16(fmt, 0), 1);         // PCM
    EXPECT_EQ(u16(fmt, 2), 1);         // channels
    EXPECT_EQ(u32(fmt, 4), 22050u);    // samples per second
    EXPECT_EQ(u32(fmt, 8), 22050u);    // bytes per second
    EXPECT_EQ(u16(fmt, 12), 1);        // block alignment
    EXPECT_EQ(u16(fmt, 14), 8);        // bits per sample
    EXPECT_EQ(order_, (std::vector<std::string>{"fmt ", "fact", "data"}));
    EXPECT_EQ(chunks_["data"].size(), 127u);
    ASSERT_EQ(chunks_["fact"].size(), 4u);
    EXPECT_EQ(u32(chunks_["fact"], 0), chunks_["data"].size());  // sample frames
}

TEST_F(KeyClick, StartsAndEndsInSilenceAndClicksBetween) {
    const std::vector<unsigned char>& samples = chunks_["data"];
    ASSERT_GT(samples.size(), 8u);
    EXPECT_EQ(samples.front(), kSilence);
    EXPECT_EQ(samples.back(), kSilence);
    auto level = [](unsigned char s) { return std::abs(int(s) - kSilence); };
    int loudest = 0;
    size_t loudest_at = 0;
    for (size_t i = 0; i < samples.size(); ++i)
        if (level(samples[i]) > loudest) {
            loudest = level(samples[i]);
            loudest_at = i;
        }
    EXPECT_GE(loudest, 48) << "too faint to hear at the player's click volume";
    EXPECT_LT(loudest, 127) << "clipped";
    // A click strikes at once and dies away: the peak comes early, the last quarter is quiet.
    EXPECT_LT(loudest_at, samples.size() / 8);
    for (size_t i = samples.size() * 3 / 4; i < samples.size(); ++i)
        EXPECT_LE(level(samples[i]), 4) << "sample " << i;
}

}  // namespace
}  // namespace pictures_test
