// The jingles, music and effect sounds of the course, made by additive synthesis.
#pragma once

#include "assets/catalogue.h"
#include "tools/asset_pack/audio.h"

namespace assets {

/// The sound of `kind`, normalised below full scale. Deterministic: the same kind gives the same samples.
Audio synthesise(Synth kind);

} // namespace assets
