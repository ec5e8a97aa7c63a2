// Times the whole asset pack: a full run into an empty folder, then an incremental run with nothing changed.
#include "app/all_assets.h"
#include "tools/asset_pack/generator.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

int main() {
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / ("zarnavel-pack-bench-" + std::to_string(getpid()));
    assets::Catalogue catalogue;
    zarnavel::addAllAssets(catalogue);
    assets::PackReport full = assets::makePack(catalogue, folder);
    assets::PackReport again = assets::makePack(catalogue, folder);
    std::printf("full pack: %d files made in %.2f s (%d failed)\n", full.made, full.seconds, full.failed);
    std::printf("unchanged: %d files kept in %.2f s\n", again.kept, again.seconds);
    std::error_code error;
    fs::remove_all(folder, error);
    return full.failed == 0 ? 0 : 1;
}
