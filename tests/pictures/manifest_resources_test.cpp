// The resources of the radio and halcyon_switches modules, made from their manifests alone
// (the build renders every line into a folder of its own): each picture decodes at the size
// and depth its line asks for and holds art, the background holds no pure black that would
// let the panel show through it, and each raw-data line gives a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "manifest.h"
#include "picture_file.h"

namespace pictures_test {
namespace {

constexpr uint32_t kBlack = 0xff000000;
// Pure black may show at a background's rounded corners, and nowhere farther in than this.
constexpr int kCornerReach = 8;

struct ModuleResources {
    const char* module;
    const char* manifest;
    const char* made_dir;  // where the build put <id>.bmp and <NAME>.bin
};
void PrintTo(const ModuleResources& resources, std::ostream* out) { *out << resources.module; }

class ManifestResources : public ::testing::TestWithParam<ModuleResources> {
protected:
    void SetUp() override {
        manifest_ = read_manifest(GetParam().manifest);
        ASSERT_TRUE(manifest_.errors.empty()) << manifest_.errors.front();
        ASSERT_FALSE(manifest_.pictures.empty());
    }

    panel_host::Bitmap made_picture(const ManifestPicture& line) const {
        const std::string path = std::string(GetParam().made_dir) + "/" + std::to_string(line.id) + ".bmp";
        const panel_host::DecodedBitmap decoded = decode_file(path);
        EXPECT_TRUE(decoded.ok()) << path << ": " << panel_host::describe(decoded.error);
        return decoded.bitmap;
    }

    Manifest manifest_;
};

TEST_P(ManifestResources, EveryPictureHasItsSizeAndDepthAndHoldsArt) {
    for (const ManifestPicture& line : manifest_.pictures) {
        SCOPED_TRACE("manifest line " + std::to_string(line.line) + ", bitmap " + std::to_string(line.id));
        const panel_host::Bitmap bitmap = made_picture(line);
        EXPECT_EQ(bitmap.width, line.width);
        EXPECT_EQ(bitmap.height, line.height);
        EXPECT_EQ(bitmap.bits_per_pixel, line.bits);
        // Something is drawn: not all see-through, and more than one colour.
        EXPECT_GT(std::count_if(bitmap.pixels.begin(), bitmap.pixels.end(),
                                [](uint32_t p) { return p != kBlack; }),
                  0);
        EXPECT_GT(std::set<uint32_t>(bitmap.pixels.begin(), bitmap.pixels.end()).size(), 1u);
    }
}

// The largest picture is the gauge's background: the panel behind must not show through it.
TEST_P(ManifestResources, BackgroundIsPureBlackOnlyAtItsCorners) {
    const auto background = std::max_element(
        manifest_.pictures.begin(), manifest_.pictures.end(),
        [](const ManifestPicture& a, const ManifestPicture& b) { return a.width * a.height < b.width * b.height; });
    const panel_host::Bitmap face = made_picture(*background);
    ASSERT_EQ(face.width, background->width);
    int misplaced = 0;
    for (int y = 0; y < face.height; ++y)
        for (int x = 0; x < face.width; ++x) {
            if (face.at(x, y) != kBlack) continue;
            const bool near_side = x < kCornerReach || x >= face.width - kCornerReach;
            const bool near_top_or_bottom = y < kCornerReach || y >= face.height - kCornerReach;
            if (!(near_side && near_top_or_bottom) && misplaced++ < 5)
                ADD_FAILURE() << "bitmap " << background->id << ": pure black at " << x << "," << y;
        }
    EXPECT_EQ(misplaced, 0);
}

TEST_P(ManifestResources, EveryRawDataLineGivesAFile) {
    const std::filesystem::path res_dir = std::filesystem::path(GetParam().manifest).parent_path();
    for (const ManifestRaw& line : manifest_.raw_data) {
        const std::filesystem::path file =
            line.file.starts_with("gen:") ? std::filesystem::path(GetParam().made_dir) / (line.name + ".bin")
                                          : res_dir / line.file;
        EXPECT_FALSE(read_bytes(file.string()).empty()) << line.name << ": " << file;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modules, ManifestResources,
    ::testing::Values(ModuleResources{"radio", RADIO_MANIFEST, RADIO_RESOURCES},
                      ModuleResources{"halcyon_switches", SWITCHES_MANIFEST, SWITCHES_RESOURCES}),
    [](const auto& info) { return std::string(info.param.module); });

}  // namespace
}  // namespace pictures_test
