// Picture files (JPEG) read through SDL_image each time a screen loads one.
#pragma once

#include "common/host.h"
#include "host/sdl/sdl_handles.h"

#include <memory>
#include <set>
#include <string>

namespace zarnavel::sdl {

/// A loaded file, ready to be drawn scaled to its control.
class FilePicture final : public LoadedPicture {
  public:
    explicit FilePicture(TextureHandle texture) : texture_(std::move(texture)) {}
    SDL_Texture* texture() const { return texture_.get(); }

  private:
    TextureHandle texture_;
};

class PictureFiles final : public PictureLoader {
  public:
    explicit PictureFiles(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Null when the file is missing or unreadable; that is said once per file on stderr, so a broken
    /// installation can be found without flooding the terminal.
    std::shared_ptr<const LoadedPicture> load(const std::string& path) override;

  private:
    void report(const std::string& path, const char* why);

    SDL_Renderer* renderer_;
    std::set<std::string> reported_;
};

} // namespace zarnavel::sdl
