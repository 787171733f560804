#pragma once

#include "engine/render/Shader.h"

/// The passes of `ShadowController`, in their order.
namespace LightShaders {

/// Marks where casters are solid.
extern const engine::Shader Occlusion;
/// Reduces those marks to a row of distances, by direction from the light.
extern const engine::Shader Lookup;
/// Turns that row into the light's area: brightness in the colour, and in the alpha where hidden things show.
extern const engine::Shader Light;
/// Adds an area to the light map.
extern const engine::Shader Accumulation;
/// Darkens a receiver by the light map.
extern const engine::Shader Blend;

} // namespace LightShaders
