// The wave reader on crafted files: it takes exactly the first "fmt " and "data" chunks, a
// chunk cut short as far as the bytes go, and never reads past the bytes it is given (each
// case sits in a buffer of exactly its size, and the sanitizer build turns any read past it
// into a failure).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sound_core/wave_sound.h"

namespace {

using Bytes = std::vector<uint8_t>;
using sound_core::WaveChunks;
using sound_core::WaveSound;

void put_u16(Bytes& out, uint32_t v) {
    for (int i = 0; i < 2; ++i) out.push_back((v >> (8 * i)) & 0xff);
}

void put_u32(Bytes& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xff);
}

// A chunk as it sits in a file: identifier, size (the body's unless given), body, and a pad
// byte if asked.
Bytes chunk(const char* id, Bytes body, bool pad = true, int64_t declared = -1) {
    Bytes out(id, id + 4);
    put_u32(out, declared < 0 ? uint32_t(body.size()) : uint32_t(declared));
    out.insert(out.end(), body.begin(), body.end());
    if (pad && body.size() % 2 == 1) out.push_back(0);
    return out;
}

// "RIFF", the size (the real one unless given), "WAVE", then the chunks.
Bytes riff(std::vector<Bytes> chunks, int64_t declared = -1) {
    Bytes body;
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes out = {'R', 'I', 'F', 'F'};
    put_u32(out, declared < 0 ? uint32_t(body.size() + 4) : uint32_t(declared));
    out.insert(out.end(), {'W', 'A', 'V', 'E'});
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// A mono format record at 22050 frames a second: tag, channels, rate, bytes a second, block
// alignment, bits; cut or zero-padded to `size` bytes.
Bytes mono_format(uint16_t bits = 8, size_t size = 16, uint16_t tag = 1) {
    Bytes f;
    put_u16(f, tag);
    put_u16(f, 1);
    put_u32(f, 22050);
    put_u32(f, 22050 * bits / 8);
    put_u16(f, bits / 8);
    put_u16(f, bits);
    f.resize(size, 0);
    return f;
}

// The extensible record: the plain one, cbSize 22, valid bits, channel mask, and the
// sub-format identifier, whose first two bytes are the plain format tag.
Bytes extensible_format(uint16_t bits, uint16_t sub_format) {
    Bytes f = mono_format(bits, 16, 0xfffe);
    put_u16(f, 22);
    put_u16(f, bits);
    put_u32(f, 0x4);  // front centre
    put_u16(f, sub_format);
    f.insert(f.end(), {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xaa, 0x00, 0x38,
                       0x9b, 0x71});
    return f;
}

Bytes samples(size_t n) {
    Bytes s(n);
    for (size_t i = 0; i < n; ++i) s[i] = uint8_t(i * 7);
    return s;
}

Bytes with_pad_byte(Bytes s) {
    s.push_back(0);
    return s;
}

struct WaveCase {
    std::string name;
    Bytes bytes;
    bool found;                // both chunks found
    uint32_t format_size = 0;  // when found
    Bytes data = {};           // the data chunk as found
    Bytes decoded = {};        // the samples parse_wave reads; empty when it refuses the wave
};

void PrintTo(const WaveCase& c, std::ostream* out) { *out << c.name; }

std::vector<WaveCase> wave_cases() {
    const Bytes fmt = chunk("fmt ", mono_format());
    const Bytes data = chunk("data", samples(127));
    const Bytes fact = chunk("fact", {127, 0, 0, 0});
    const Bytes fmt16 = chunk("fmt ", mono_format(16));
    const Bytes whole = riff({fmt, data});
    const auto changed = [&whole](size_t at, uint8_t value) {
        Bytes b = whole;
        b[at] = value;
        return b;
    };
    return {
        {"plain", riff({fmt, data}), true, 16, samples(127), samples(127)},
        {"fact_and_list_skipped", riff({fact, chunk("LIST", samples(9)), fmt, data}), true, 16,
         samples(127), samples(127)},
        {"data_before_fmt", riff({data, fmt}), true, 16, samples(127), samples(127)},
        {"first_fmt_and_data_count",
         riff({fmt, chunk("fmt ", mono_format(16, 40)), data, chunk("data", samples(4))}), true, 16,
         samples(127), samples(127)},
        {"odd_chunk_padded", riff({chunk("junk", samples(3)), fmt, data}), true, 16,
         samples(127), samples(127)},
        {"last_pad_byte_missing", riff({fmt, chunk("data", samples(127), false)}), true, 16,
         samples(127), samples(127)},
        {"header_cut_short_after_data",
         [&] { Bytes b = riff({fmt, data}); b.insert(b.end(), {'L', 'I', 'S'}); return b; }(),
         true, 16, samples(127), samples(127)},
        // The format record.
        {"format_of_14_bytes_has_no_sample_size", riff({chunk("fmt ", mono_format(8, 14)), data}),
         true, 14, samples(127), {}},
        {"format_of_13_bytes", riff({chunk("fmt ", mono_format(8, 13)), data}), false},
        {"format_of_40_bytes_16_bit_keeps_whole_frames",
         riff({chunk("fmt ", mono_format(16, 40)), data}), true, 40, samples(127),
         samples(126)},
        {"extensible_pcm", riff({chunk("fmt ", extensible_format(16, 1)), data}), true, 40,
         samples(127), samples(126)},
        {"extensible_without_its_record", riff({chunk("fmt ", mono_format(16, 16, 0xfffe)), data}),
         true, 16, samples(127), {}},
        {"adpcm", riff({chunk("fmt ", mono_format(8, 16, 2)), data}), true, 16, samples(127), {}},
        // Missing parts.
        {"empty_data", riff({fmt, chunk("data", {})}), true, 16, {}, {}},
        {"no_format", riff({fact, data}), false},
        {"no_data", riff({fmt, fact}), false},
        {"nothing_but_header", riff({}), false},
        {"empty", {}, false},
        {"shorter_than_header", Bytes{'R', 'I', 'F', 'F', 4, 0, 0}, false},
        {"not_riff", changed(0, 'X'), false},
        {"not_wave", changed(8, 'A'), false},
        // A RIFF size that is not the file's: the chunks end at the smaller of the two, or at
        // the file's end when the size cannot even hold "WAVE" (never filled in).
        {"riff_size_past_end", riff({fmt, data}, 100000), true, 16, samples(127), samples(127)},
        {"riff_size_largest", riff({fmt, data}, 0xffffffff), true, 16, samples(127),
         samples(127)},
        {"riff_size_cuts_data", riff({fmt, data}, 4 + 24 + 8 + 100), true, 16, samples(100),
         samples(100)},
        {"riff_size_zero", riff({fmt, data}, 0), true, 16, samples(127), samples(127)},
        {"riff_size_below_wave", riff({fmt, data}, 2), true, 16, samples(127), samples(127)},
        // A chunk that claims more than the file holds is taken as far as the bytes go.
        {"data_size_past_end_takes_what_is_there",
         riff({fmt, chunk("data", samples(127), true, 129)}), true, 16,
         with_pad_byte(samples(127)), with_pad_byte(samples(127))},
        {"data_size_takes_pad_byte", riff({fmt, chunk("data", samples(127), true, 128)}), true,
         16, with_pad_byte(samples(127)), with_pad_byte(samples(127))},
        {"data_size_largest", riff({fmt, chunk("data", samples(8), true, 0xffffffff)}), true, 16,
         samples(8), samples(8)},
        {"data_cut_inside_a_frame_keeps_whole_frames",
         riff({fmt16, chunk("data", samples(7), false, 10)}), true, 16, samples(7), samples(6)},
        {"data_cut_before_its_first_frame", riff({fmt16, chunk("data", samples(1), false, 10)}),
         true, 16, samples(1), {}},
        {"format_size_past_end", riff({data, chunk("fmt ", mono_format(), true, 200)}), true, 16,
         samples(127), samples(127)},
        // ...and hides every chunk that would follow it.
        {"format_size_largest", riff({chunk("fmt ", mono_format(), true, 0xfffffff8), data}),
         false},
        {"chunk_size_past_end_hides_data",
         riff({fmt, chunk("junk", samples(4), true, 0x7ffffff0), data}), false},
    };
}

class WaveCases : public testing::TestWithParam<WaveCase> {};

TEST_P(WaveCases, FindsOnlyWhatIsThere) {
    const WaveCase& c = GetParam();
    const Bytes exact(c.bytes);
    const uint8_t* bytes = exact.empty() ? nullptr : exact.data();
    WaveChunks chunks;
    ASSERT_EQ(sound_core::find_wave_chunks(bytes, exact.size(), &chunks), c.found);
    if (!c.found) {
        EXPECT_EQ(chunks.format, nullptr);
        EXPECT_EQ(chunks.data, nullptr);
        return;
    }
    const uint8_t* end = bytes + exact.size();
    ASSERT_GE(chunks.format, bytes);
    ASSERT_LE(chunks.format + chunks.format_size, end);
    ASSERT_GE(chunks.data, bytes);
    ASSERT_LE(chunks.data + chunks.data_size, end);
    EXPECT_EQ(chunks.format_size, c.format_size);
    EXPECT_EQ(Bytes(chunks.data, chunks.data + chunks.data_size), c.data);
}

TEST_P(WaveCases, ReadsWholeFramesOrLeavesTheSoundAlone) {
    const WaveCase& c = GetParam();
    const Bytes exact(c.bytes);
    WaveSound sound;
    sound.rate = 1234;  // what a refused wave must leave as it was
    const bool read = sound_core::parse_wave(exact.empty() ? nullptr : exact.data(), exact.size(),
                                             &sound);
    ASSERT_EQ(read, !c.decoded.empty());
    if (!read) {
        EXPECT_EQ(sound.rate, 1234);
        EXPECT_TRUE(sound.samples.empty());
        return;
    }
    EXPECT_EQ(sound.rate, 22050);
    EXPECT_EQ(sound.channels, 1);
    EXPECT_EQ(sound.samples, c.decoded);
}

INSTANTIATE_TEST_SUITE_P(Waves, WaveCases, testing::ValuesIn(wave_cases()),
                         [](const testing::TestParamInfo<WaveCase>& info) { return info.param.name; });

// Every cut of a click-shaped wave (8-bit mono, "fmt ", "fact", then 127 samples from byte
// 56): its chunks are found once the data chunk's header is whole, and the samples read are
// those the cut still holds.
TEST(WaveCut, KeepsTheSamplesTheCutHolds) {
    WaveSound click = sound_core::empty_wave_sound(sound_core::SampleFormat::unsigned8, 1, 22050);
    click.samples = samples(127);
    const Bytes wave = sound_core::wave_file_bytes(click, sound_core::FactChunk::frame_count);
    ASSERT_EQ(wave.size(), 184u);
    constexpr size_t kDataAt = 56;
    for (size_t size = 0; size <= wave.size(); ++size) {
        const Bytes cut(wave.begin(), wave.begin() + size);
        const uint8_t* bytes = cut.empty() ? nullptr : cut.data();
        const size_t held = size < kDataAt ? 0 : std::min<size_t>(127, size - kDataAt);
        WaveChunks chunks;
        const bool found = sound_core::find_wave_chunks(bytes, cut.size(), &chunks);
        EXPECT_EQ(found, size >= kDataAt) << "cut at " << size;
        if (found) {
            EXPECT_EQ(chunks.data_size, held) << "cut at " << size;
        }
        WaveSound sound;
        const bool read = sound_core::parse_wave(bytes, cut.size(), &sound);
        EXPECT_EQ(read, held > 0) << "cut at " << size;
        if (read) {
            EXPECT_EQ(sound.samples, samples(held)) << "cut at " << size;
        }
    }
}

}  // namespace
