// The pictures built into the autoflight module: each manifest line present with its size
// and depth, the annunciator's and preselectors' pictures at the ids their gauges use, and
// the art of the autopilot, the preselector and the annunciator fitting their gauges (readouts
// and legends on the display window, pure black only where the panel shows through).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "autoflight/autopilot_gauge.h"
#include "manifest.h"
#include "module_pictures.h"
#include "panel_host/module_resources.h"
#include "picture_file.h"

namespace pictures_test {
namespace {

using gauge_test::Bitmap;
using gauge_test::ElementState;
using gauge_test::GaugeBench;
using gauge_test::kNoInstance;
using gauge_test::ModulePictures;

constexpr uint32_t kBlack = 0xff000000;
// Pure black may show at the face's rounded corners, and nowhere farther in than this.
constexpr int kCornerReach = 8;

class AutoflightPictures : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pictures_.loaded()) << pictures_.error();
        directory_ = pictures_.directory();
        manifest_ = read_manifest(AUTOFLIGHT_MANIFEST);
        ASSERT_TRUE(manifest_.errors.empty()) << manifest_.errors.front();
        ASSERT_FALSE(manifest_.pictures.empty());
    }

    Bitmap picture(uint32_t id) const { return pictures_.picture(id); }

    ModulePictures pictures_{"autoflight"};
    const panel_abi::ResourceDirectory* directory_ = nullptr;
    Manifest manifest_;
};

TEST_F(AutoflightPictures, EveryManifestPictureHasItsSizeAndDepth) {
    for (const ManifestPicture& line : manifest_.pictures) {
        SCOPED_TRACE("manifest line " + std::to_string(line.line) + ", bitmap " + std::to_string(line.id));
        const Bitmap bitmap = picture(line.id);
        EXPECT_EQ(bitmap.width, line.width);
        EXPECT_EQ(bitmap.height, line.height);
        EXPECT_EQ(bitmap.bits_per_pixel, line.bits);
    }
}

TEST_F(AutoflightPictures, ModuleCarriesExactlyTheManifestResources) {
    size_t bitmaps = 0, raw = 0;
    for (uint32_t i = 0; i < directory_->count; ++i) {
        bitmaps += directory_->entries[i].type == panel_abi::kResourceBitmap;
        raw += directory_->entries[i].type == panel_abi::kResourceRawData;
    }
    EXPECT_EQ(bitmaps, manifest_.pictures.size());
    EXPECT_EQ(raw, manifest_.raw_data.size());
    const std::filesystem::path res_dir = std::filesystem::path(AUTOFLIGHT_MANIFEST).parent_path();
    for (const ManifestRaw& line : manifest_.raw_data) {
        EXPECT_EQ(pictures_.raw_data(line.name), read_bytes((res_dir / line.file).string()))
            << line.name;
    }
}

// The pictures of the annunciator and the altitude preselectors, which the gauges address by
// id: each must be in the module at the size and depth their elements are laid out for.
struct ExpectedPicture {
    const char* shows;
    uint32_t id;
    int width;
    int height;
    int bits;
};

constexpr ExpectedPicture kGaugePictures[] = {
    {"annunciator housing", 4608, 208, 98, 8},
    {"annunciator HDG", 4611, 20, 8, 8},
    {"annunciator NAV", 4614, 20, 8, 8},
    {"annunciator APR", 4617, 20, 8, 8},
    {"annunciator REV", 4618, 20, 8, 8},
    {"annunciator ALT", 4621, 20, 8, 8},
    {"annunciator GS", 4624, 14, 10, 8},
    {"annunciator VS", 4627, 20, 8, 8},
    {"annunciator RDY", 4630, 20, 8, 8},
    {"annunciator FD", 4633, 14, 10, 8},
    {"annunciator CWS", 4634, 20, 8, 8},
    {"annunciator GPSS", 4637, 21, 8, 8},
    {"annunciator SEL", 4640, 20, 8, 8},
    {"preselector face", 5120, 213, 100, 8},
    {"preselector ENT", 5123, 27, 10, 8},
    {"preselector SEL", 5126, 20, 10, 8},
    {"preselector ALR", 5129, 21, 10, 8},
    {"preselector BARO", 5130, 27, 10, 8},
    {"preselector ALT", 5133, 19, 10, 8},
    {"preselector DH", 5136, 15, 10, 8},
    {"preselector VS", 5139, 15, 10, 8},
};

TEST_F(AutoflightPictures, AnnunciatorAndPreselectorPicturesAreBuiltIn) {
    for (const ExpectedPicture& expected : kGaugePictures) {
        SCOPED_TRACE(std::string(expected.shows) + ", bitmap " + std::to_string(expected.id));
        if (panel_host::find_bitmap(directory_, expected.id) == nullptr) {
            ADD_FAILURE() << "not in the module";
            continue;
        }
        const panel_host::Bitmap bitmap = picture(expected.id);
        EXPECT_EQ(bitmap.width, expected.width);
        EXPECT_EQ(bitmap.height, expected.height);
        EXPECT_EQ(bitmap.bits_per_pixel, expected.bits);
    }
}

// A gauge of the module with a display window, and the readouts it has on it.
struct WindowGauge {
    gauge_test::Gauge gauge;
    int readouts;
};

std::ostream& operator<<(std::ostream& out, const WindowGauge& g) { return out << g.gauge.name; }

const WindowGauge kWindowGauges[] = {
    {autoflight_test::kAutopilot, 1},
    {{"autoflight", "altpreselector"}, 2},
    {{"autoflight", "annunciator"}, 0},
};

// A gauge placed on a host, for where its elements sit. Every display window of the module is
// the yellow-tan of the autopilot's readout.
class AutoflightArt : public AutoflightPictures, public ::testing::WithParamInterface<WindowGauge> {
protected:
    void SetUp() override {
        AutoflightPictures::SetUp();
        if (HasFatalFailure()) return;
        const auto autopilot = bench_.place(autoflight_test::kAutopilot);
        ASSERT_NE(autopilot, kNoInstance) << bench_.error();
        gauge_ = GetParam().gauge.name == std::string("autopilot") ? autopilot : bench_.place(GetParam().gauge);
        ASSERT_NE(gauge_, kNoInstance) << bench_.error();
        bench_.frame();
        for (const ElementState& state : bench_.elements(autopilot)) {
            if (const panel_abi::TextString* text = GaugeBench::text_record(state)) {
                // COLORREF 0x00BBGGRR as 0xAARRGGBB.
                const uint32_t c = text->background_colour;
                window_colour_ = 0xff000000 | ((c & 0xff) << 16) | (c & 0xff00) | ((c >> 16) & 0xff);
            }
        }
        ASSERT_NE(window_colour_, 0u) << "the autopilot has no readout";
        const auto& elements = bench_.elements(gauge_);
        ASSERT_FALSE(elements.empty());
        face_ = picture(static_cast<uint32_t>(elements.front().element->image_id));
    }

    const std::vector<ElementState>& elements() const { return bench_.elements(gauge_); }

    // Every face pixel of the box is the display window's colour.
    void expect_window_under(const char* what, int x0, int y0, int width, int height) const {
        int off_window = 0;
        for (int y = y0; y < y0 + height; ++y)
            for (int x = x0; x < x0 + width; ++x) off_window += face_.at(x, y) != window_colour_;
        EXPECT_EQ(off_window, 0) << what << " at (" << x0 << ", " << y0 << ") " << width << " x "
                                 << height << ": face pixels not in the window colour";
    }

    GaugeBench bench_;
    gauge_test::InstanceId gauge_ = kNoInstance;
    Bitmap face_;
    uint32_t window_colour_ = 0;
};

TEST_P(AutoflightArt, FaceIsPureBlackOnlyAtItsCorners) {
    for (int y = 0; y < face_.height; ++y)
        for (int x = 0; x < face_.width; ++x) {
            if (face_.at(x, y) != kBlack) continue;
            const bool near_side = x < kCornerReach || x >= face_.width - kCornerReach;
            const bool near_top_or_bottom = y < kCornerReach || y >= face_.height - kCornerReach;
            EXPECT_TRUE(near_side && near_top_or_bottom) << "pure black at " << x << "," << y;
        }
}

TEST_P(AutoflightArt, ReadoutsSitOnTheDisplayWindow) {
    int readouts = 0;
    for (const ElementState& state : elements()) {
        const panel_abi::TextString* text = GaugeBench::text_record(state);
        if (text == nullptr) continue;
        expect_window_under("readout", text->header.position.x, text->header.position.y,
                            text->box.width, text->box.height);
        ++readouts;
    }
    EXPECT_EQ(readouts, GetParam().readouts);
}

// A lit legend is drawn over the window: its ground must be the window's colour all round,
// the face must be that colour beneath it, and it must hold no pure black that the host
// would draw as a hole.
TEST_P(AutoflightArt, LitLegendsBlendIntoTheDisplayWindow) {
    int legends = 0;
    for (const ElementState& state : elements()) {
        if (state.kind != panel_abi::kIcon) continue;
        ++legends;
        const panel_abi::Element& element = *state.element;
        SCOPED_TRACE("legend of icon " + std::to_string(element.image_id));
        const Bitmap legend = pictures_.icon_case(static_cast<uint32_t>(element.image_id), 0);
        ASSERT_GT(legend.width, 0) << "icon " << element.image_id;
        expect_window_under("legend", element.position.x, element.position.y, legend.width,
                            legend.height);
        EXPECT_EQ(std::count(legend.pixels.begin(), legend.pixels.end(), kBlack), 0);
        int ground_off_window = 0;
        for (int x = 0; x < legend.width; ++x)
            ground_off_window += (legend.at(x, 0) != window_colour_) +
                                 (legend.at(x, legend.height - 1) != window_colour_);
        for (int y = 0; y < legend.height; ++y)
            ground_off_window += (legend.at(0, y) != window_colour_) +
                                 (legend.at(legend.width - 1, y) != window_colour_);
        EXPECT_EQ(ground_off_window, 0);
        // And the legend itself is there: dark lettering on the window.
        EXPECT_GT(std::count_if(legend.pixels.begin(), legend.pixels.end(),
                                [](uint32_t p) {
                                    return ((p >> 16) & 0xff) < 0x30 && ((p >> 8) & 0xff) < 0x30 &&
                                           (p & 0xff) < 0x30;
                                }),
                  0);
    }
    EXPECT_GT(legends, 0);
}

INSTANTIATE_TEST_SUITE_P(Gauges, AutoflightArt, ::testing::ValuesIn(kWindowGauges),
                         [](const auto& info) { return std::string(info.param.gauge.name); });

}  // namespace
}  // namespace pictures_test
