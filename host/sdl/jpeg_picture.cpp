#include "host/sdl/jpeg_picture.h"

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace zarnavel::sdl {

namespace {

/// Progressive files with more scans than this are not pictures of the course, and each scan may cost a
/// pass over the whole picture.
constexpr int kMaxScans = 64;

// libjpeg reports fatal errors through a callback that must not return: it jumps back to `decode`, whose
// frame holds nothing with a destructor.
struct Trap {
    jpeg_error_mgr manager;
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

Trap& trapOf(j_common_ptr info) {
    return *reinterpret_cast<Trap*>(info->err);
}

void onError(j_common_ptr info) {
    info->err->format_message(info, trapOf(info).message);
    std::longjmp(trapOf(info).jump, 1);
}

// Warnings say the data is damaged; whatever decodes is shown.
void onMessage(j_common_ptr) {}

void onProgress(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxScans) {
        std::snprintf(trapOf(info).message, sizeof trapOf(info).message, "it has more than %d scans",
                      kMaxScans);
        std::longjmp(trapOf(info).jump, 1);
    }
}

/// Only C objects live in this frame, so jumping out of libjpeg into it skips no destructor.
SDL_Surface* decode(const uint8_t* data, size_t size, Trap& trap) {
    jpeg_decompress_struct info{};
    SDL_Surface* volatile surface = nullptr;
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = onError;
    trap.manager.output_message = onMessage;
    trap.progress.progress_monitor = onProgress;
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    info.progress = &trap.progress;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    const int64_t width = info.image_width, height = info.image_height;
    if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels) {
        std::snprintf(trap.message, sizeof trap.message,
                      "its header claims %lld by %lld pixels, more than a picture of the course has",
                      static_cast<long long>(width), static_cast<long long>(height));
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    // Decoded straight into the surface's rows, blue, green, red and an opaque alpha byte a pixel.
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    surface =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(info.output_width),
                                       static_cast<int>(info.output_height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        std::snprintf(trap.message, sizeof trap.message, "%s", SDL_GetError());
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = static_cast<JSAMPROW>(surface->pixels) +
                       static_cast<size_t>(info.output_scanline) * surface->pitch;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return surface;
}

} // namespace

SurfaceHandle decodeJpeg(std::span<const uint8_t> file, std::string& why) {
    if (file.empty()) {
        why = "the file is empty";
        return nullptr;
    }
    Trap trap{};
    SurfaceHandle surface(decode(file.data(), file.size(), trap));
    if (!surface) why = trap.message;
    return surface;
}

} // namespace zarnavel::sdl
