#pragma once

#include <span>

#include "engine/render/Batch.h"

namespace engine {

/// Cuts out of large upright pictures what later solid ones cover, such as the stars under a ship's floors. Without a
/// graphics card a frame costs what its pixels cost, and most of a map's pixels would be painted twice or more.
void CutHiddenSurfaces(std::span<Batch> batches);

} // namespace engine
