#pragma once

#include "bake/base/cache.hpp"
#include "bake/sound/samples.hpp"
#include "bake/sound/score.hpp"

namespace bake {

/// Plays a score. What rings on past the end of one that loops is heard at its start.
Samples synthesise(const Score& score);

/// The recipe of the WAV file of a score.
Recipe soundOf(const fs::path& scoreFile);

} // namespace bake
