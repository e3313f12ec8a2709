#include "panel_remote/picture_encoding.h"

#include <png.h>
#include <webp/encode.h>
#include <zlib.h>

#include <csetjmp>
#include <vector>

namespace panel_remote {

namespace {

// WebP lossless at its fastest effort: the panel's pictures are flat colours and thin
// strokes, which even the fastest effort packs well, and a busy frame must be encoded well
// within a frame's time.
bool encode_webp(const PixelBlock& block, std::string& out) {
    WebPConfig config;
    if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, 0)) return false;
    config.thread_level = 0;
    WebPPicture picture;
    if (!WebPPictureInit(&picture)) return false;
    picture.use_argb = 1;
    picture.width = block.width;
    picture.height = block.height;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    bool done = WebPPictureImportBGRX(&picture, block.pixels, block.stride) != 0 &&
                WebPEncode(&config, &picture) != 0;
    if (done) out.append(reinterpret_cast<const char*>(writer.mem), writer.size);
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    return done;
}

void append_png_bytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void flush_nothing(png_structp) {}

// PNG at zlib's fastest level, the "sub" filter only: most of a panel row repeats its left
// neighbour, which that one filter catches.
bool encode_png(const PixelBlock& block, std::string& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    const size_t start = out.size();
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
        out.resize(start);
        return false;
    }
    png_set_write_fn(png, &out, append_png_bytes, flush_nothing);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(block.width), static_cast<png_uint_32>(block.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // The rows are read as they lie: blue, green, red and a fourth byte that is left out.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int row = 0; row < block.height; ++row)
        png_write_row(png, const_cast<png_bytep>(block.pixels + static_cast<size_t>(row) * block.stride));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::string_view format_name(PictureFormat format) { return format == PictureFormat::png ? "png" : "webp"; }

bool encode_picture(const PixelBlock& block, PictureFormat format, std::string& out) {
    if (block.pixels == nullptr || block.width <= 0 || block.height <= 0 || block.stride < block.width * 4)
        return false;
    return format == PictureFormat::png ? encode_png(block, out) : encode_webp(block, out);
}

}  // namespace panel_remote
