// The host's BMP decoder: what it accepts, what it rejects, and that no damaged input makes
// it read outside the bytes it is given (run under AddressSanitizer to see the last).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "bmp_fixture.h"
#include "panel_host/bitmap.h"

namespace pictures_test {
namespace {

using panel_host::BitmapError;
using panel_host::decode_bmp;

// Neither 24-bit nor 8-bit BMP pixels carry alpha, so every decoded pixel is expected to be fully
// opaque.
constexpr uint32_t kOpaque = 0xff000000;

// A 3 × 2 picture: a width whose rows need padding at both depths.
BmpPlan small_24bit() {
    // At 24 bits a row of 3 is 9 bytes padded to 12; at 8 bits it is 3 bytes padded to 4. pixels
    // lists rows top first, since the top-down and bottom-up cases share one expectation.
    return BmpPlan{.width = 3, .height = 2, .bits = 24,
                   .pixels = {0xff0000, 0x00ff00, 0x0000ff, 0x010203, 0x000000, 0xcfb466},
                   .palette = {}};
}

BmpPlan small_8bit() {
    // Pixels are indices into a three-colour palette, each index used twice.
    return BmpPlan{.width = 3, .height = 2, .bits = 8, .pixels = {0, 1, 2, 2, 1, 0},
                   .palette = {0x000000, 0xcfb466, 0x080808}};
}

// An 8-bit index picks its palette colour, so index 1 of small_8bit becomes 0xffcfb466; a 24-bit
// colour is taken as it is.
std::vector<uint32_t> expected_argb(const BmpPlan& plan) {
    std::vector<uint32_t> argb;
    for (uint32_t pixel : plan.pixels)
        argb.push_back(kOpaque | (plan.bits == 8 ? plan.palette[pixel] : pixel));
    return argb;
}

struct AcceptedCase {
    const char* name;
    BmpPlan plan;
};
void PrintTo(const AcceptedCase& c, std::ostream* out) { *out << c.name; }

class AcceptedBitmap : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedBitmap, DecodesSizeDepthAndEveryPixel) {
    const BmpPlan& plan = GetParam().plan;
    const Bytes bytes = make_bmp(plan);
    // The whole file is decoded at once, and a failure is shown through its described error.
    const panel_host::DecodedBitmap decoded = decode_bmp(bytes);
    ASSERT_TRUE(decoded.ok()) << panel_host::describe(decoded.error);
    EXPECT_EQ(decoded.bitmap.width, plan.width);
    EXPECT_EQ(decoded.bitmap.height, plan.height);
    EXPECT_EQ(decoded.bitmap.bits_per_pixel, plan.bits);
    // Every pixel must match, in the same row order whether the file stores rows top down or
    // bottom up.
    EXPECT_EQ(decoded.bitmap.pixels, expected_argb(plan));
    // Measuring without decoding gives the same size.
    const panel_host::BitmapMeasure measure = panel_host::measure_bmp(bytes);
    ASSERT_TRUE(measure.ok());
    EXPECT_EQ(measure.width, plan.width);
    EXPECT_EQ(measure.height, plan.height);
}

// The plan is taken by value, so the change alters a copy and the builders' plans stay as they
// are.
BmpPlan with(BmpPlan plan, const std::function<void(BmpPlan&)>& change) {
    change(plan);
    return plan;
}

// Header sizes 124 and 108 are accepted as well as 40; width 4 at 24 bits fills 12 bytes with no
// padding, and width 1 at 8 bits needs 3 bytes of padding per row.
INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedBitmap,
    ::testing::Values(
        AcceptedCase{"bottom_up_24", small_24bit()},
        AcceptedCase{"top_down_24", with(small_24bit(), [](BmpPlan& p) { p.top_down = true; })},
        AcceptedCase{"bottom_up_8", small_8bit()},
        AcceptedCase{"top_down_8", with(small_8bit(), [](BmpPlan& p) { p.top_down = true; })},
        AcceptedCase{"v5_header_24", with(small_24bit(), [](BmpPlan& p) { p.header_size = 124; })},
        AcceptedCase{"v4_header_8", with(small_8bit(), [](BmpPlan& p) { p.header_size = 108; })},
        AcceptedCase{"width_4_no_padding_24",
                     BmpPlan{.width = 4, .height = 1, .bits = 24,
                             .pixels = {0x112233, 0x445566, 0x778899, 0xaabbcc},
                             .palette = {}}},
        AcceptedCase{"width_1_most_padding_8",
                     BmpPlan{.width = 1, .height = 3, .bits = 8, .pixels = {1, 0, 1},
                             .palette = {0x204060, 0xffffff}}},
        AcceptedCase{"colours_used_0_means_256",
                     with(small_8bit(),
                          [](BmpPlan& p) {
                              // With 256 palette entries, index 255 is valid only if a
                              // colours-used field of 0 is read as a full 256-colour palette.
                              p.palette.resize(256, 0x7f7f7f);
                              p.pixels[0] = 255;
                              p.write_colours_used = false;
                          })}),
    [](const auto& info) { return std::string(info.param.name); });

struct RejectedCase {
    const char* name;
    BmpPlan plan;
    std::function<void(Bytes&)> damage;
    BitmapError expected;
};
void PrintTo(const RejectedCase& c, std::ostream* out) { *out << c.name; }

class RejectedBitmap : public ::testing::TestWithParam<RejectedCase> {};

// Each case builds a valid file, damages it, and expects decode_bmp to fail with that exact error
// and measure_bmp to agree.
TEST_P(RejectedBitmap, FailsWithItsReason) {
    Bytes bytes = make_bmp(GetParam().plan);
    GetParam().damage(bytes);
    // An exact-size heap copy, so any read past its end is caught by the sanitizer.
    const Bytes exact(bytes.begin(), bytes.end());
    const panel_host::DecodedBitmap decoded = decode_bmp(exact);
    EXPECT_EQ(decoded.error, GetParam().expected)
        << "got: " << panel_host::describe(decoded.error);
    // A failed decode returns no pixels.
    EXPECT_TRUE(decoded.bitmap.pixels.empty());
    // Measuring rejects it for the same reason.
    EXPECT_EQ(panel_host::measure_bmp(exact).error, GetParam().expected);
}

// These build damage functions that capture their arguments by value, so each case can store one
// and run it later.
auto set_u32(size_t at, uint32_t value) {
    return [=](Bytes& b) { put_u32(b, at, value); };
}
auto set_u16(size_t at, uint16_t value) {
    return [=](Bytes& b) { put_u16(b, at, value); };
}
auto cut_to(size_t size) {
    return [=](Bytes& b) { b.resize(size); };
}
// drop_last cuts bytes off the end of the file, where the last stored pixel row and its padding
// lie.
auto drop_last(size_t count) {
    return [=](Bytes& b) { b.resize(b.size() - count); };
}

// 14 bytes is the file header alone, and 40 ends inside the 40-byte info header; 14 + 40 + 5 stops
// a byte into the second palette entry. The last 24-bit row is 9 bytes and 3 of padding, so
// dropping 3 shows the padding is required. Compression 1 is RLE8 and 3 is bitfields, and neither
// is decoded. A header size of 12 or 0xfffffff0 is unsupported rather than truncated, while size
// 124 on a 100-byte file is truncated.
INSTANTIATE_TEST_SUITE_P(
    Damage, RejectedBitmap,
    ::testing::Values(
        RejectedCase{"empty", small_24bit(), cut_to(0), BitmapError::truncated},
        RejectedCase{"file_header_only", small_24bit(), cut_to(14), BitmapError::truncated},
        RejectedCase{"cut_in_info_header", small_24bit(), cut_to(40), BitmapError::truncated},
        RejectedCase{"cut_in_palette", small_8bit(), cut_to(14 + 40 + 5), BitmapError::truncated},
        RejectedCase{"last_row_short_by_its_padding", small_24bit(), drop_last(3),
                     BitmapError::truncated},
        RejectedCase{"last_pixel_missing", small_8bit(), drop_last(5), BitmapError::truncated},
        RejectedCase{"not_bm", small_24bit(), [](Bytes& b) { b[1] = 'A'; }, BitmapError::not_a_bmp},
        RejectedCase{"core_header", small_24bit(), set_u32(kHeaderSizeField, 12),
                     BitmapError::unsupported_header},
        RejectedCase{"huge_header_size", small_24bit(), set_u32(kHeaderSizeField, 0xfffffff0),
                     BitmapError::unsupported_header},
        RejectedCase{"later_header_beyond_the_data", small_24bit(),
                     [](Bytes& b) { put_u32(b, kHeaderSizeField, 124); b.resize(100); },
                     BitmapError::truncated},
        RejectedCase{"rle8", small_8bit(), set_u32(kCompressionField, 1),
                     BitmapError::unsupported_compression},
        RejectedCase{"bitfields", small_24bit(), set_u32(kCompressionField, 3),
                     BitmapError::unsupported_compression},
        RejectedCase{"32_bits", small_24bit(), set_u16(kBitsField, 32),
                     BitmapError::unsupported_depth},
        RejectedCase{"1_bit", small_8bit(), set_u16(kBitsField, 1), BitmapError::unsupported_depth},
        RejectedCase{"two_planes", small_24bit(), set_u16(kPlanesField, 2),
                     BitmapError::unsupported_depth},
        RejectedCase{"width_0", small_24bit(), set_u32(kWidthField, 0), BitmapError::bad_size},
        RejectedCase{"negative_width", small_24bit(), set_u32(kWidthField, static_cast<uint32_t>(-3)),
                     BitmapError::bad_size},
        RejectedCase{"height_0", small_24bit(), set_u32(kHeightField, 0), BitmapError::bad_size},
        RejectedCase{"height_int32_min", small_24bit(), set_u32(kHeightField, 0x80000000),
                     BitmapError::bad_size},
        RejectedCase{"width_one_beyond_largest", small_24bit(),
                     set_u32(kWidthField, panel_host::kLargestBitmapSide + 1), BitmapError::bad_size},
        RejectedCase{"huge_both_sides", small_24bit(),
                     [](Bytes& b) {
                         // Sides at the int32 maximum fail as bad_size, not as truncated; so do a
                         // height of 0x80000000, whose negation does not fit an int32, and a side
                         // one past kLargestBitmapSide.
                         put_u32(b, kWidthField, 0x7fffffff);
                         put_u32(b, kHeightField, 0x7fffffff);
                     },
                     BitmapError::bad_size},
        RejectedCase{"largest_sides_without_their_rows", small_8bit(),
                     [](Bytes& b) {
                         // The largest allowed sides, with a negative height marking a top-down
                         // picture, pass the size check, so the error comes from the missing rows.
                         // 0x40000001 colours times 4 bytes wraps to 4 in 32 bits and must still
                         // fail as a bad palette; 200 colours is allowed, but their 800 bytes are
                         // absent. A pixel offset of 14 + 40 + 4 lies inside the 12-byte palette,
                         // and byte 14 + 40 + 12, the first after the headers and palette, is set
                         // to index 3 of a three-colour palette.
                         put_u32(b, kWidthField, panel_host::kLargestBitmapSide);
                         put_u32(b, kHeightField, static_cast<uint32_t>(-panel_host::kLargestBitmapSide));
                     },
                     BitmapError::truncated},
        RejectedCase{"257_colours", small_8bit(), set_u32(kColoursUsedField, 257),
                     BitmapError::bad_palette},
        RejectedCase{"colours_used_wraps", small_8bit(), set_u32(kColoursUsedField, 0x40000001),
                     BitmapError::bad_palette},
        RejectedCase{"palette_beyond_the_data", small_8bit(), set_u32(kColoursUsedField, 200),
                     BitmapError::truncated},
        RejectedCase{"pixel_offset_0", small_24bit(), set_u32(kPixelOffsetField, 0),
                     BitmapError::bad_pixel_offset},
        RejectedCase{"pixel_offset_inside_palette", small_8bit(),
                     set_u32(kPixelOffsetField, 14 + 40 + 4), BitmapError::bad_pixel_offset},
        RejectedCase{"pixel_offset_past_the_end", small_24bit(), set_u32(kPixelOffsetField, 100),
                     BitmapError::truncated},
        RejectedCase{"pixel_offset_huge", small_24bit(), set_u32(kPixelOffsetField, 0xffffffff),
                     BitmapError::truncated},
        RejectedCase{"index_beyond_colours_used", small_8bit(),
                     [](Bytes& b) { b[14 + 40 + 3 * 4] = 3; }, BitmapError::index_outside_palette}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the pixels that are not black lie, read without decoding, and that area decoded on its
// own: the same pixels as the whole picture has there.
struct AreaCase {
    const char* name;
    BmpPlan plan;
    panel_host::BitmapArea area;  // expected; empty when every pixel is black
};
void PrintTo(const AreaCase& c, std::ostream* out) { *out << c.name; }

class NotBlackArea : public ::testing::TestWithParam<AreaCase> {};

// A 5 × 4 picture, black but for the given pixels (x, y, colour).
BmpPlan mostly_black(int bits, std::vector<std::array<uint32_t, 3>> lit, bool top_down = false) {
    // 20 pixels, all 0, which is black at either depth given the palette set below.
    BmpPlan plan{.width = 5, .height = 4, .bits = bits, .pixels = std::vector<uint32_t>(20, 0), .palette = {}};
    // Indices 1 and 2 are only one step from black, so the area must be decided by exact
    // comparison with black.
    if (bits == 8) plan.palette = {0x000000, 0x000001, 0x010000, 0xffffff};
    // Pixels are stored row by row, top row first, so (x, y) is at y * 5 + x.
    for (const auto& [x, y, colour] : lit) plan.pixels[y * 5 + x] = colour;
    plan.top_down = top_down;
    return plan;
}

TEST_P(NotBlackArea, FindsTheAreaAndDecodesItAsTheWholePictureHasIt) {
    const AreaCase& c = GetParam();
    const Bytes bytes = make_bmp(c.plan);
    // The area is the smallest box holding every pixel that is not black; an all-black picture
    // gives an empty area, and the test ends there.
    const panel_host::BitmapArea area = panel_host::bmp_area_not_black(bytes);
    EXPECT_EQ(area.x, c.area.x);
    EXPECT_EQ(area.y, c.area.y);
    EXPECT_EQ(area.width, c.area.width);
    EXPECT_EQ(area.height, c.area.height);
    if (area.empty()) return;
    const panel_host::DecodedBitmap whole = decode_bmp(bytes);
    ASSERT_TRUE(whole.ok());
    // Rows wider than the area, to show that nothing is written past it.
    const size_t stride = static_cast<size_t>(area.width) + 2;
    // Every slot starts at 0xdeadbeef, so a write beyond the area's width shows as a changed slot.
    std::vector<uint32_t> rows(stride * static_cast<size_t>(area.height), 0xdeadbeef);
    // decode_bmp_area_into writes the area's rows stride pixels apart into the caller's buffer.
    ASSERT_EQ(panel_host::decode_bmp_area_into(bytes, area, rows.data(), stride), BitmapError::none);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x)
            EXPECT_EQ(rows[y * stride + x], whole.bitmap.at(area.x + x, area.y + y)) << x << ", " << y;
        // The slot just past each row's width must keep its fill.
        EXPECT_EQ(rows[y * stride + area.width], 0xdeadbeef);
    }
}

// Pixels at (1, 3) and (3, 1) give x and y both from 1 to 3, a 3 × 3 box; top-down (4, 0) and (1,
// 2) give x from 1 to 4 and y from 0 to 2. small_24bit's one black pixel, at (1, 1), lies inside
// the box its corners span.
INSTANTIATE_TEST_SUITE_P(
    Pictures, NotBlackArea,
    ::testing::Values(
        AreaCase{"all_black_24", mostly_black(24, {}), {}},
        AreaCase{"all_black_8", mostly_black(8, {}), {}},
        AreaCase{"one_pixel_24", mostly_black(24, {{{2, 1, 0x000001}}}), {2, 1, 1, 1}},
        AreaCase{"one_pixel_8", mostly_black(8, {{{2, 1, 1}}}), {2, 1, 1, 1}},
        AreaCase{"corners_24", mostly_black(24, {{{0, 0, 0x010000}}, {{4, 3, 0xffffff}}}), {0, 0, 5, 4}},
        AreaCase{"diagonal_8", mostly_black(8, {{{1, 3, 2}}, {{3, 1, 3}}}), {1, 1, 3, 3}},
        AreaCase{"top_down_24", mostly_black(24, {{{4, 0, 0x0000ff}}, {{1, 2, 0x00ff00}}}, true), {1, 0, 4, 3}},
        AreaCase{"top_down_8", mostly_black(8, {{{0, 3, 3}}}, true), {0, 3, 1, 1}},
        AreaCase{"no_black_at_all", small_24bit(), {0, 0, 3, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// How far the pixels that are not black reach from a point: to the farthest corner of the
// farthest such pixel, whichever end of its row it is at.
TEST(BitmapDecode, ReachOfThePixelsThatAreNotBlack) {
    struct Case {
        const char* name;
        BmpPlan plan;
        double x, y;
        double reach;
    };
    // From (0, 0), pixel (2, 1)'s farthest corner is (3, 2); from (1, 0), pixel (4, 2) reaches to
    // (5, 3), 4 across and 3 down, farther than pixel (0, 2); from (2.5, 0.5), pixel (2, 3)'s far
    // corners lie 3.5 down and 0.5 to the side.
    const Case cases[] = {
        {"all_black", mostly_black(24, {}), 0, 0, 0},
        {"one_pixel_from_the_corner", mostly_black(24, {{{2, 1, 0x000001}}}), 0, 0, std::hypot(3, 2)},
        {"one_pixel_from_its_own_centre", mostly_black(8, {{{2, 1, 1}}}), 2.5, 1.5, std::hypot(0.5, 0.5)},
        {"the_farther_end_of_a_row", mostly_black(24, {{{0, 2, 0x010000}}, {{4, 2, 0xffffff}}}), 1, 0, std::hypot(4, 3)},
        {"the_farther_row", mostly_black(24, {{{2, 0, 0x0000ff}}, {{2, 3, 0x00ff00}}}, true), 2.5, 0.5, std::hypot(0.5, 3.5)},
        {"every_pixel", small_24bit(), 0, 0, std::hypot(3, 2)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(panel_host::bmp_reach_not_black(make_bmp(c.plan), c.x, c.y), c.reach, 1e-9) << c.name;
    Bytes damaged = make_bmp(small_24bit());
    damaged.resize(20);
    // A file cut to 20 bytes gives a reach of 0, the same as an all-black picture.
    EXPECT_EQ(panel_host::bmp_reach_not_black(damaged, 0, 0), 0);
}

TEST(BitmapDecode, AnAreaOutsideThePictureIsRejected) {
    const Bytes bytes = make_bmp(small_24bit());
    uint32_t rows[16] = {};
    // Off the left edge, one column too wide, one row too tall, and zero width: each must fail
    // rather than be clipped.
    for (const panel_host::BitmapArea area : {panel_host::BitmapArea{-1, 0, 1, 1}, panel_host::BitmapArea{0, 0, 4, 1},
                                              panel_host::BitmapArea{2, 1, 1, 2}, panel_host::BitmapArea{0, 0, 0, 1}})
        EXPECT_NE(panel_host::decode_bmp_area_into(bytes, area, rows, 4), BitmapError::none)
            << area.x << ", " << area.y << ", " << area.width << " × " << area.height;
}

// Every prefix of a valid file is shorter than its pixel rows need, so every one is rejected.
TEST(BitmapDecode, EveryShorterPrefixIsRejected) {
    // Each plan is first checked to decode whole, so a failing prefix is due to its length alone.
    for (const BmpPlan& plan : {small_24bit(), small_8bit()}) {
        const Bytes whole = make_bmp(plan);
        ASSERT_TRUE(decode_bmp(whole).ok());
        for (size_t size = 0; size < whole.size(); ++size) {
            const Bytes prefix(whole.begin(), whole.begin() + size);
            // Every length from 0 up to one short of the whole file must fail.
            EXPECT_FALSE(decode_bmp(prefix).ok()) << plan.bits << " bits, " << size << " bytes";
        }
    }
}

// Each header byte set to values that reach the edges of every field: the decoder either
// rejects the file or returns a picture whose pixel count matches its size.
TEST(BitmapDecode, AnyDamagedHeaderByteIsSafe) {
    // Zero, one, the largest and smallest signed bytes, and the top two byte values.
    const unsigned char values[] = {0x00, 0x01, 0x7f, 0x80, 0xfe, 0xff};
    for (const BmpPlan& plan : {small_24bit(), small_8bit()}) {
        const Bytes whole = make_bmp(plan);
        // The header bytes span the 14-byte file header, the 40-byte info header and, at 8 bits, 4
        // bytes per palette entry: 54 bytes for the 24-bit plan and 66 for the 8-bit one.
        const size_t header_end = 14 + 40 + (plan.bits == 8 ? 4 * plan.palette.size() : 0);
        for (size_t at = 0; at < header_end; ++at) {
            for (unsigned char value : values) {
                Bytes damaged = whole;
                damaged[at] = value;
                const panel_host::DecodedBitmap decoded = decode_bmp(damaged);
                const panel_host::BitmapMeasure measure = panel_host::measure_bmp(damaged);
                // measure_bmp must reach the same verdict as decode_bmp for every damaged byte.
                EXPECT_EQ(measure.error, decoded.error) << "byte " << at << " = " << int{value};
                if (!decoded.ok()) continue;
                EXPECT_EQ(measure.width, decoded.bitmap.width);
                EXPECT_EQ(measure.height, decoded.bitmap.height);
                // An accepted picture holds exactly width × height pixels, so no header value
                // leaves the pixel vector out of step with the size.
                EXPECT_EQ(decoded.bitmap.pixels.size(),
                          static_cast<size_t>(decoded.bitmap.width) * decoded.bitmap.height)
                    << "byte " << at << " = " << int{value};
            }
        }
    }
}

}  // namespace
}  // namespace pictures_test
