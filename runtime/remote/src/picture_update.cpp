/*
 * Builds and parses the binary picture-update message. It starts with 'P', a format byte and a
 * 16-bit little-endian count. Each rectangle then has a 12-byte header (x and y relative to the
 * view's origin, width and height, all 16-bit, then a 32-bit length), followed by its encoded
 * picture. The writer puts zeros in the count and length fields and patches them once they are
 * known. The reader checks every length against the bytes that remain and requires the message to
 * end exactly after the last picture.
 */
#include "panel_remote/picture_update.h"

namespace panel_remote {

namespace {

void put16(std::string& out, int value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>((value >> 8) & 0xff));
}

void put32(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

uint32_t get(std::string_view bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return value;
}

constexpr size_t kHeader = 4;
constexpr size_t kRectHeader = 12;

}  // namespace

PictureUpdateWriter::PictureUpdateWriter(PictureFormat format, int view_x, int view_y)
    : format_(format), view_x_(view_x), view_y_(view_y) {
    message_.push_back('P');
    message_.push_back(static_cast<char>(format));
    put16(message_, 0);
}

// The pixel block must be the size of its rectangle. The cap of 65535 rectangles matches the
// 16-bit count.
bool PictureUpdateWriter::add(const PixelBlock& pixels, const Rect& on_canvas) {
    if (on_canvas.empty() || count_ == 0xffff || pixels.width != on_canvas.width ||
        pixels.height != on_canvas.height)
        return false;
    const size_t start = message_.size();
    put16(message_, on_canvas.x - view_x_);
    put16(message_, on_canvas.y - view_y_);
    put16(message_, on_canvas.width);
    put16(message_, on_canvas.height);
    put32(message_, 0);
    if (!encode_picture(pixels, format_, message_)) {
        // Cutting back to start removes the half-written header, so a failed picture leaves the
        // message as it was.
        message_.resize(start);
        return false;
    }
    // Example: a header starting at offset 4 followed by a 300-byte picture leaves size 316, so
    // the length is 316 - 4 - 12 = 300, stored little-endian in bytes start+8 to start+11.
    const uint32_t length = static_cast<uint32_t>(message_.size() - start - kRectHeader);
    for (int i = 0; i < 4; ++i) message_[start + 8 + i] = static_cast<char>((length >> (8 * i)) & 0xff);
    ++count_;
    return true;
}

std::string PictureUpdateWriter::finish() {
    // An update with no rectangles gives an empty string. Otherwise the buffer is moved out, so
    // the writer is done after this call.
    if (count_ == 0) return {};
    message_[2] = static_cast<char>(count_ & 0xff);
    message_[3] = static_cast<char>((count_ >> 8) & 0xff);
    return std::move(message_);
}

std::optional<ReceivedUpdate> read_picture_update(std::string_view message) {
    if (message.size() < kHeader || message[0] != 'P') return std::nullopt;
    ReceivedUpdate update;
    const uint8_t format = static_cast<uint8_t>(message[1]);
    if (format != static_cast<uint8_t>(PictureFormat::webp) && format != static_cast<uint8_t>(PictureFormat::png))
        return std::nullopt;
    update.format = static_cast<PictureFormat>(format);
    const uint32_t count = get(message, 2, 2);
    size_t at = kHeader;
    for (uint32_t i = 0; i < count; ++i) {
        // Comparing against the bytes that remain, rather than computing at plus a size, keeps a
        // huge length from wrapping past the end.
        if (message.size() - at < kRectHeader) return std::nullopt;
        ReceivedPicture picture;
        picture.place = {static_cast<int>(get(message, at, 2)), static_cast<int>(get(message, at + 2, 2)),
                         static_cast<int>(get(message, at + 4, 2)), static_cast<int>(get(message, at + 6, 2))};
        const uint32_t length = get(message, at + 8, 4);
        at += kRectHeader;
        if (message.size() - at < length) return std::nullopt;
        picture.file = message.substr(at, length);
        at += length;
        update.pictures.push_back(picture);
    }
    // Trailing bytes after the counted pictures make the whole message invalid.
    if (at != message.size()) return std::nullopt;
    return update;
}

}  // namespace panel_remote
