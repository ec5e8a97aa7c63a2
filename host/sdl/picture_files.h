// Picture files (JPEG) read each time a screen loads one, and drawn from a texture of the size they are
// shown at.
#pragma once

#include "common/host.h"
#include "host/sdl/file_complaints.h"
#include "host/sdl/sdl_handles.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zarnavel::sdl {

/// A loaded file: its decoded pixels, and a texture scaled once to the size it is drawn at.
class FilePicture final : public LoadedPicture {
  public:
    explicit FilePicture(SurfaceHandle pixels) : pixels_(std::move(pixels)) {}
    int width() const { return pixels_->w; }
    int height() const { return pixels_->h; }
    /// The picture at width by height; made on first use and kept while the size and the renderer's
    /// `generation` (which changes when it loses its textures) stay. Null when the renderer cannot make it.
    SDL_Texture* texture(SDL_Renderer* renderer, uint64_t generation, int width, int height) const;

  private:
    SurfaceHandle pixels_;
    mutable TextureHandle texture_;
    mutable int textureWidth_ = 0, textureHeight_ = 0;
    mutable uint64_t generation_ = 0;
};

class PictureFiles final : public PictureLoader {
  public:
    /// Null when the file is missing or cannot be shown; that is said once per file on stderr.
    std::shared_ptr<const LoadedPicture> load(const std::string& path) override;

    /// No picture file of the course comes near this; a larger file is not one of its pictures.
    static constexpr size_t kMaxFileBytes = size_t{32} << 20;

  private:
    FileComplaints complaints_{"show"};
};

} // namespace zarnavel::sdl
