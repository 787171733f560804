#pragma once

#include "engine/base/Color.h"
#include "engine/render/Shader.h"

namespace engine {

enum class BlendMode { Alpha, Additive, Replace };

/// How one thing is drawn. A plain value: each renderer and image has a copy of its own.
struct Material {
    static constexpr int kAllChannels = 15;

    const Shader* shader = &Shader::Default;
    /// What `Shader::PaletteSwap` paints red, green and blue with ("_BodyColor", "_FootColor", "_HeadColor").
    Color bodyColor = Color::Red;
    Color footColor = Color::Green;
    Color headColor = Color::Blue;
    /// "_EnableHiden": drawn only where the camera's light reaches. A camera without a light map draws all of it.
    bool enableHiden = false;
    /// "_ColorMask": the channels written; red is 8, green 4, blue 2 and alpha 1.
    int colorMask = kAllChannels;
    BlendMode blend = BlendMode::Alpha;
    /// Much shrunken pictures are drawn from mipmaps, lest their edges crawl. A pass that only asks what is solid needs
    /// none, and spares the page a third more memory.
    bool mipmaps = true;

    static Material Palette(Color body, Color foot, Color head) {
        return {.shader = &Shader::PaletteSwap, .bodyColor = body, .footColor = foot, .headColor = head};
    }

    bool operator==(const Material&) const = default;
};

} // namespace engine
