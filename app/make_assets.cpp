// zarnavel-assets OUTDIR: writes the course's asset pack below OUTDIR.
#include "app/all_assets.h"
#include "tools/asset_pack/generator.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zarnavel-assets OUTDIR\n");
        return 2;
    }
    // Filling the catalogue can throw as well as making the pack: a manual page whose click can't
    // be made is a std::logic_error.
    try {
        assets::Catalogue catalogue;
        zarnavel::addAllAssets(catalogue);
        assets::PackReport r = assets::makePack(catalogue, argv[1]);
        // The file count is made plus kept: 3 made and 7 kept print 10 files.
        std::printf("zarnavel-assets: %d made, %d kept, %d removed, %d failed; %d files in %.2f s\n", r.made,
                    r.kept, r.removed, r.failed, r.made + r.kept, r.seconds);
        return r.failed == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zarnavel-assets: %s\n", error.what());
        return 2;
    }
}
