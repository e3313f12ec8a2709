// The five modules built from the one twin-needle source: each holds exactly its own gauge,
// of the oldest generation, drawn on its own face with the shared needle and lamps.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "module_pictures.h"
#include "twin_needle_gauge.h"

namespace twin_needle_test {
namespace {

// Picture ids within each module's pictures, used with ModulePictures::decode and bytes below; the
// three lamp ids are the pictures the lamp-colour test checks for grey, red and green.
constexpr int32_t kFace = 4096;
constexpr int32_t kNeedle = 8192;
constexpr int32_t kLampUnlit = 12288;
constexpr int32_t kLampRed = 12291;
constexpr int32_t kLampGreen = 12294;

// Runs once per kMembers entry, and each test case is named after its member.
class Module : public ::testing::TestWithParam<const char*> {};

// The module placed under its own name must yield a header, and asking the same module for any
// other member's gauge must yield kNoInstance, so each module holds exactly one of the members.
TEST_P(Module, PlacesItsOneGaugeByItsOwnName) {
    TwinNeedleGauge gauge(GetParam());
    ASSERT_TRUE(gauge.placed()) << gauge.error();
    const panel_abi::GaugeHeader* header = gauge.host().header(gauge.instance());
    // Copies: the packed header's pointers need not be aligned for a reference to them.
    const char* name = header->name;
    const uint32_t version = header->version;
    const uint32_t default_width_mm = header->default_width_mm;
    const panel_abi::MouseArea* mouse_list = header->mouse_list;
    const panel_abi::GaugeCallback gauge_callback = header->gauge_callback;
    EXPECT_STREQ(name, GetParam());
    EXPECT_EQ(version, panel_abi::kHeaderVersion262);
    EXPECT_EQ(default_width_mm, 100u);
    EXPECT_EQ(mouse_list, nullptr) << "the oldest generation hands its list over";
    EXPECT_EQ(gauge_callback, nullptr);
    // The design size must match the face picture's 640 × 300, which
    // CarriesItsPicturesAtTheirSizes checks by id.
    const panel_abi::ImageSize design = gauge.design_size();
    EXPECT_EQ(design.width, 640);
    EXPECT_EQ(design.height, 300);

    for (const char* other : kMembers) {
        if (std::string(other) == GetParam()) continue;
        EXPECT_EQ(gauge.place({GetParam(), other}), kNoInstance)
            << GetParam() << " also holds " << other;
    }
}

// The face is 640 × 300, the needle 150 × 25 and each lamp 20 × 20, all at 8 bits per pixel.
TEST_P(Module, CarriesItsPicturesAtTheirSizes) {
    ModulePictures pictures(GetParam());
    ASSERT_TRUE(pictures.loaded());
    struct Expected {
        int32_t id;
        int width;
        int height;
    };
    for (const Expected& expected : {Expected{kFace, 640, 300}, Expected{kNeedle, 150, 25},
                                     Expected{kLampUnlit, 20, 20}, Expected{kLampRed, 20, 20},
                                     Expected{kLampGreen, 20, 20}}) {
        SCOPED_TRACE(expected.id);
        const DecodedBitmap decoded = pictures.decode(expected.id);
        // ASSERT ends this member's test at the first picture that fails to decode, and describe()
        // names the decoder's error.
        ASSERT_TRUE(decoded.ok()) << describe(decoded.error);
        EXPECT_EQ(decoded.bitmap.width, expected.width);
        EXPECT_EQ(decoded.bitmap.height, expected.height);
        EXPECT_EQ(decoded.bitmap.bits_per_pixel, 8);
    }
}

// The face is a dark panel: nothing of it is pure black, the colour the host would show the
// panel behind through.
TEST_P(Module, FaceHasNoSeeThroughPixels) {
    ModulePictures pictures(GetParam());
    ASSERT_TRUE(pictures.loaded());
    const DecodedBitmap face = pictures.decode(kFace);
    ASSERT_TRUE(face.ok());
    int see_through = 0;
    // Only the low 24 colour bits are compared, so any top byte is ignored: 0xff000000 counts as
    // see-through, while 0x00000001 does not.
    for (uint32_t pixel : face.bitmap.pixels) see_through += (pixel & 0xffffff) == 0 ? 1 : 0;
    EXPECT_EQ(see_through, 0);
}

INSTANTIATE_TEST_SUITE_P(Members, Module, ::testing::ValuesIn(kMembers),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// Every member's pictures are compared byte for byte with the first member's. The first member is
// skipped because comparing its face with itself would make the EXPECT_NE fail.
TEST(Modules, ShareTheNeedleAndLampsAndEachHasItsOwnFace) {
    ModulePictures first(kMembers[0]);
    ASSERT_TRUE(first.loaded());
    for (const char* member : kMembers) {
        if (std::string(member) == kMembers[0]) continue;
        SCOPED_TRACE(member);
        ModulePictures pictures(member);
        ASSERT_TRUE(pictures.loaded());
        for (int32_t shared : {kNeedle, kLampUnlit, kLampRed, kLampGreen})
            EXPECT_EQ(pictures.bytes(shared), first.bytes(shared)) << "picture " << shared;
        EXPECT_NE(pictures.bytes(kFace), first.bytes(kFace));
    }
}

// Each lamp case shows its colour at the lamp's centre: grey, red, green.
TEST(Modules, LampCasesShowGreyRedAndGreen) {
    ModulePictures pictures(kMembers[0]);
    ASSERT_TRUE(pictures.loaded());
    // Samples pixel (10, 11), near the middle of a 20 × 20 lamp. If the picture fails to decode,
    // the failure is recorded and the pixel reads as 0, so the colour checks fail instead of
    // reading a bad bitmap.
    auto centre = [&](int32_t id) {
        const DecodedBitmap lamp = pictures.decode(id);
        EXPECT_TRUE(lamp.ok());
        const uint32_t pixel = lamp.ok() ? lamp.bitmap.at(10, 11) : 0;
        return std::array<int, 3>{static_cast<int>((pixel >> 16) & 0xff),
                                  static_cast<int>((pixel >> 8) & 0xff),
                                  static_cast<int>(pixel & 0xff)};
    };
    const auto [ur, ug, ub] = centre(kLampUnlit);
    // The colour counts as grey when the channels differ by less than 12 in sum: (100, 103, 98)
    // gives 3 + 5 = 8 and passes, while (100, 104, 96) gives 4 + 8 = 12 and fails.
    EXPECT_LT(std::abs(ur - ug) + std::abs(ug - ub), 12) << "unlit is not grey";
    const auto [rr, rg, rb] = centre(kLampRed);
    // Red must exceed twice each of the other channels: with red 200, a green of 99 passes and a
    // green of 100 fails.
    EXPECT_GT(rr, 2 * rg);
    EXPECT_GT(rr, 2 * rb);
    const auto [gr, gg, gb] = centre(kLampGreen);
    EXPECT_GT(gg, 2 * gr);
    EXPECT_GT(gg, 2 * gb);
}

}  // namespace
}  // namespace twin_needle_test
