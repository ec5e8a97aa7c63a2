/*
 * Saves bitmaps as JPEG and loads them back through libjpeg, one scanline at a time. Both
 * directions convert between packed 32-bit pixels (alpha in the top byte, then red, green and
 * blue) and a row of three bytes per pixel. A fatal libjpeg error jumps back into the function
 * that called the library, which destroys the codec state and reports failure.
 */
#include "art/jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <memory>
#include <vector>

namespace art {

namespace {

// libjpeg reports fatal errors through a callback that must not return: jump back to the caller.
struct ErrorTrap {
    // Must stay the first member: onError casts the pointer to this manager back to the whole
    // trap.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void onError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1);
}
// Silences libjpeg's messages, which go to stderr by default.
void onMessage(j_common_ptr) {}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Expects a premultiplied channel, to which white adds 255 - alpha: 64 at alpha 128 gives 191. A
// channel above its alpha would wrap past 255.
uint8_t overWhite(uint32_t channel, uint32_t alpha) {
    return static_cast<uint8_t>(channel + (255 - alpha));
}

} // namespace

bool saveJpeg(const Bitmap& bitmap, const std::string& path, int quality) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return false;
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    // Allocated before setjmp, so an error jump skips no destructor.
    std::vector<uint8_t> row(static_cast<size_t>(bitmap.width) * 3);
    jpeg_compress_struct info{};
    ErrorTrap trap{};
    // Fills in the default callbacks, so our own must be set after it; all of this precedes
    // jpeg_create_compress, which can itself fail.
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = onError;
    trap.manager.output_message = onMessage;
    // Zero on the direct call, 1 when onError jumps here.
    if (setjmp(trap.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = static_cast<JDIMENSION>(bitmap.width);
    info.image_height = static_cast<JDIMENSION>(bitmap.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Reads in_color_space, so that is set first; it also resets the quality, so that is set
    // after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    for (int y = 0; y < bitmap.height; ++y) {
        const uint32_t* src = &bitmap.pixels[static_cast<size_t>(y) * bitmap.width];
        for (int x = 0; x < bitmap.width; ++x) {
            uint32_t p = src[x], a = p >> 24;
            row[x * 3] = overWhite((p >> 16) & 0xff, a);
            row[x * 3 + 1] = overWhite((p >> 8) & 0xff, a);
            row[x * 3 + 2] = overWhite(p & 0xff, a);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The deleter drops fclose's result, so buffered data is flushed here to notice a full disk.
    return std::fflush(file.get()) == 0 && !std::ferror(file.get());
}

std::optional<Bitmap> loadJpeg(const std::string& path) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    jpeg_decompress_struct info{};
    ErrorTrap trap{};
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = onError;
    trap.manager.output_message = onMessage;
    Bitmap out;
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file.get());
    jpeg_read_header(&info, TRUE);
    // Reading the header picks a default output space, so RGB is requested after it; the row
    // buffer relies on three bytes per pixel.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    std::vector<uint8_t> row(static_cast<size_t>(out.width) * 3);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, which advances output_scanline.
        int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (int x = 0; x < out.width; ++x)
            out.pixels[static_cast<size_t>(y) * out.width + x] =
                0xff000000u | (uint32_t{row[x * 3]} << 16) | (uint32_t{row[x * 3 + 1]} << 8) | row[x * 3 + 2];
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return out;
}

} // namespace art
