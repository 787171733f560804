#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

#include "engine/render/Texture.h"

namespace engine {

/// How fragments are coloured. `source` is GLSL ES 3.00 that defines `vec4 Shade()`, giving a premultiplied colour;
/// it may use `_MainTex`, `uv`, `tint` and `ScreenUv()`. Its own uniforms are filled from the `ShaderGlobals`.
/// Shaders are constants with static storage.
struct Shader {
    const char* name;
    const char* source;
    /// Gives nothing where the texture is clear at `uv`, so a picture may be drawn only where its texels are not.
    bool clearWhereClear = false;

    static const Shader Default;
    /// Paints red, green and blue with the material's body, foot and head colours.
    static const Shader PaletteSwap;
    static const Shader Greyscale;
    /// For the glyphs' distance fields.
    static const Shader Text;
};

/// The global texture whose alpha says where materials with `enableHiden` show.
inline constexpr char kLightmapTexture[] = "Lightmap_RT";

/// Values for the uniforms of any shader, by name. An unset number is zero and an unset texture white.
struct ShaderGlobals {
    std::map<std::string, std::variant<Vec4, TexturePtr>, std::less<>> values;
    /// Each is a macro in the shaders that mention it.
    std::set<std::string, std::less<>> keywords;
};

} // namespace engine
