// The wave reader on the player's click wave and on malformed waves: it takes exactly the
// "fmt " and "data" chunks and never reads past the bytes it is given (the sanitizer build
// turns any such read into a failure).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "radio_backends/wave_file.h"
#include "sound_files.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Appends v least significant byte first, the order RIFF sizes use; 127 becomes 7F 00 00 00.
void put_u32(Bytes& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xff);
}

// A chunk as it sits in a file: identifier, size as given, body, and a pad byte if asked.
Bytes chunk(const char* id, Bytes body, bool pad = true, int64_t declared = -1) {
    // The identifier is always its first four characters, so every id passed must hold at least
    // four.
    Bytes out(id, id + 4);
    // A negative declared writes the body's real size; any other value is written as given, so a
    // case can claim more bytes than the body holds (129 for 127) or far more (0xffffffff).
    put_u32(out, declared < 0 ? uint32_t(body.size()) : uint32_t(declared));
    out.insert(out.end(), body.begin(), body.end());
    // The pad byte keeps the next chunk on an even offset; pad false drops it to model a file that
    // ends right after an odd body.
    if (pad && body.size() % 2 == 1) out.push_back(0);
    return out;
}

// "RIFF", the size (the real one unless given), "WAVE", then the chunks.
Bytes riff(std::vector<Bytes> chunks, int64_t declared = -1) {
    Bytes body;
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes out = {'R', 'I', 'F', 'F'};
    // The RIFF size counts "WAVE" plus the chunks, hence the 4; for a 24-byte fmt chunk and a
    // 136-byte padded data chunk it is 4 + 160 = 164.
    put_u32(out, declared < 0 ? uint32_t(body.size() + 4) : uint32_t(declared));
    out.insert(out.end(), {'W', 'A', 'V', 'E'});
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes pcm_format(uint16_t bits = 8, size_t size = 16) {
    // PCM fields in little-endian order: tag 1, one channel, 22050 samples and bytes per second,
    // block align 1, then bits per sample.
    Bytes f = {1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x22, 0x56, 0, 0, 1, 0, uint8_t(bits), 0};
    // Resizing cuts fields off the end (14 drops bits per sample, 13 also cuts block align) or
    // zero-extends to model a longer format chunk such as 40.
    f.resize(size, 0);
    return f;
}

Bytes samples(size_t n) {
    Bytes s(n);
    // Multiples of 7 wrapped to a byte give differing values, so data taken from a wrong offset
    // does not compare equal.
    for (size_t i = 0; i < n; ++i) s[i] = uint8_t(i * 7);
    return s;
}

// format_size and data are compared only for accepted cases; rejected cases need just name, bytes
// and accepted.
struct WaveCase {
    std::string name;
    Bytes bytes;
    bool accepted;
    uint32_t format_size = 0;   // when accepted
    Bytes data = {};            // when accepted
};

// Lets the test output name a failing case instead of dumping its bytes.
void PrintTo(const WaveCase& c, std::ostream* out) { *out << c.name; }

std::vector<WaveCase> wave_cases() {
    const Bytes fmt = chunk("fmt ", pcm_format());
    const Bytes data = chunk("data", samples(127));
    const Bytes fact = chunk("fact", {127, 0, 0, 0});
    // The plain wave whose copies get a broken "RIFF" (byte 0) or "WAVE" (byte 8) below.
    Bytes riff_only = riff({fmt, data});
    // A RIFF size past the end is held to the bytes present and still accepted, while one that
    // ends inside the data body (4 + 24 + 8 + 100 keeps 100 of 127 samples) or below "WAVE"
    // rejects; a data size of 128 takes the pad byte because that byte exists, but 129 or larger
    // rejects.
    std::vector<WaveCase> cases = {
        {"plain", riff({fmt, data}), true, 16, samples(127)},
        {"fact_and_list_skipped", riff({fact, chunk("LIST", samples(9)), fmt, data}), true, 16,
         samples(127)},
        {"data_before_fmt", riff({data, fmt}), true, 16, samples(127)},
        {"format_of_14_bytes", riff({chunk("fmt ", pcm_format(8, 14)), data}), true, 14,
         samples(127)},
        {"format_of_13_bytes", riff({chunk("fmt ", pcm_format(8, 13)), data}), false},
        {"format_of_40_bytes", riff({chunk("fmt ", pcm_format(16, 40)), data}), true, 40,
         samples(127)},
        {"odd_chunk_padded", riff({chunk("junk", samples(3)), fmt, data}), true, 16,
         samples(127)},
        {"last_pad_byte_missing", riff({fmt, chunk("data", samples(127), false)}), true, 16,
         samples(127)},
        {"first_data_counts", riff({fmt, data, chunk("data", samples(4))}), true, 16,
         samples(127)},
        {"empty_data", riff({fmt, chunk("data", {})}), true, 16, {}},
        {"no_format", riff({fact, data}), false},
        {"no_data", riff({fmt, fact}), false},
        {"nothing_but_header", riff({}), false},
        {"empty", {}, false},
        {"shorter_than_header", Bytes{'R', 'I', 'F', 'F', 4, 0, 0}, false},
        {"not_riff", [&] { Bytes b = riff_only; b[0] = 'X'; return b; }(), false},
        {"not_wave", [&] { Bytes b = riff_only; b[8] = 'A'; return b; }(), false},
        // Sizes that point past the end of the bytes.
        {"riff_size_past_end", riff({fmt, data}, 100000), true, 16, samples(127)},
        {"riff_size_largest", riff({fmt, data}, 0xffffffff), true, 16, samples(127)},
        {"riff_size_cuts_data", riff({fmt, data}, 4 + 24 + 8 + 100), false},
        {"riff_size_below_wave", riff({fmt, data}, 2), false},
        {"data_size_past_end", riff({fmt, chunk("data", samples(127), true, 129)}), false},
        {"data_size_takes_pad_byte", riff({fmt, chunk("data", samples(127), true, 128)}), true,
         16, [] { Bytes s = samples(127); s.push_back(0); return s; }()},
        {"data_size_largest", riff({fmt, chunk("data", samples(8), true, 0xffffffff)}), false},
        {"format_size_past_end", riff({data, chunk("fmt ", pcm_format(), true, 200)}), false},
        {"format_size_largest", riff({chunk("fmt ", pcm_format(), true, 0xfffffff8), data}),
         false},
        {"chunk_size_past_end_ends_walk",
         riff({fmt, chunk("junk", samples(4), true, 0x7ffffff0), data}), false},
        {"header_cut_short_after_data", [&] { Bytes b = riff({fmt, data}); b.insert(b.end(), {'L', 'I', 'S'}); return b; }(), true, 16, samples(127)},
    };
    return cases;
}

class WaveCases : public testing::TestWithParam<WaveCase> {};

TEST_P(WaveCases, TakesOnlyWhatIsThere) {
    const WaveCase& c = GetParam();
    // The bytes sit in a buffer of exactly their size, so a read past them is caught.
    std::vector<unsigned char> exact(c.bytes);
    WaveChunks chunks;
    // An empty buffer passes nullptr with size 0, so the empty case also covers a null pointer.
    const int accepted = wave_parse(exact.empty() ? nullptr : exact.data(), exact.size(), &chunks);
    // wave_parse returns an int; only zero against nonzero counts.
    ASSERT_EQ(accepted != 0, c.accepted);
    if (!c.accepted) {
        EXPECT_EQ(chunks.format, nullptr);
        EXPECT_EQ(chunks.samples, nullptr);
        return;
    }
    const unsigned char* begin = exact.data();
    const unsigned char* end = begin + exact.size();
    // Accepted chunks must lie wholly inside the buffer: pointer plus size may reach end but not
    // pass it.
    ASSERT_GE(chunks.format, begin);
    ASSERT_LE(chunks.format + chunks.format_size, end);
    ASSERT_GE(chunks.samples, begin);
    ASSERT_LE(chunks.samples + chunks.samples_size, end);
    EXPECT_EQ(chunks.format_size, c.format_size);
    EXPECT_EQ(Bytes(chunks.samples, chunks.samples + chunks.samples_size), c.data);
}

// The last argument makes each case's name the test's suffix, so names must be unique identifiers
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Waves, WaveCases, testing::ValuesIn(wave_cases()),
                         [](const testing::TestParamInfo<WaveCase>& info) { return info.param.name; });

TEST(ClickWave, IsThe184ByteEightBitMonoWave) {
    const Bytes click = tune::click_wave();
    ASSERT_EQ(click.size(), 184u);
    WaveChunks chunks;
    ASSERT_TRUE(wave_parse(click.data(), click.size(), &chunks));
    WaveFormat format;
    wave_format_read(&chunks, &format);
    EXPECT_EQ(format.format_tag, 1);
    EXPECT_EQ(format.channels, 1);
    EXPECT_EQ(format.samples_per_second, 22050u);
    EXPECT_EQ(format.bytes_per_second, 22050u);
    EXPECT_EQ(format.block_align, 1);
    EXPECT_EQ(format.bits_per_sample, 8);
    EXPECT_EQ(chunks.samples_size, 127u);
    // 56 = 12 bytes of RIFF header + 24 of fmt chunk + 12 of fact chunk + 8 of data header; 56 +
    // 127 samples + 1 pad byte gives the 184 bytes.
    EXPECT_EQ(chunks.samples - click.data(), 56);  // after the fmt and fact chunks
}

// Every cut of the click wave: accepted exactly when the whole data body is still there
// (its pad byte may go), and never a read outside the cut.
TEST(ClickWave, EveryTruncationIsSafe) {
    const Bytes click = tune::click_wave();
    // 183 is the last sample's end; a cut of 183 lacks only the pad byte and is accepted, a cut of
    // 182 is not.
    const size_t data_end = 56 + 127;
    for (size_t size = 0; size <= click.size(); ++size) {
        // Each cut is copied into a vector of exactly that size so a read past it falls outside
        // the allocation.
        std::vector<unsigned char> cut(click.begin(), click.begin() + size);
        WaveChunks chunks;
        const int accepted = wave_parse(cut.empty() ? nullptr : cut.data(), cut.size(), &chunks);
        EXPECT_EQ(accepted != 0, size >= data_end) << "cut at " << size;
    }
}

TEST(WaveFormatRead, ShortFormatHasNoSampleSize) {
    const Bytes wave = riff({chunk("fmt ", pcm_format(16, 14)), chunk("data", samples(4))});
    WaveChunks chunks;
    ASSERT_TRUE(wave_parse(wave.data(), wave.size(), &chunks));
    WaveFormat format;
    wave_format_read(&chunks, &format);
    EXPECT_EQ(format.samples_per_second, 22050u);
    // pcm_format(16, 14) put the 16 at offset 14, which the resize removed, so the reader reports
    // 0 rather than reading past the chunk.
    EXPECT_EQ(format.bits_per_sample, 0);
}

}  // namespace
