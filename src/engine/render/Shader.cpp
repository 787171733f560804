#include "engine/render/Shader.h"

namespace engine {

const Shader Shader::Default{"Default", R"(
vec4 Shade() { return texture(_MainTex, uv) * tint; }
)",
                             true};

// A pixel is taken apart into outline ink, grey and the three key colours; only the keys are repainted. Being linear,
// this also holds on the anti-aliased edges between them.
const Shader Shader::PaletteSwap{"PaletteSwap", R"(
flat in vec3 _BodyColor, _FootColor, _HeadColor;
const vec3 kInk = vec3(43.0, 35.0, 64.0) / 255.0;

float Least(vec3 v) { return min(v.x, min(v.y, v.z)); }

vec4 Shade() {
    vec4 pixel = texture(_MainTex, uv);
    float darkness = (pixel.a + Least(-pixel.rgb)) / (1.0 - kInk.b);
    float blueness = (pixel.b - pixel.g) / (kInk.b - kInk.g);
    vec3 ink = kInk * max(0.0, Least(vec3(Least(pixel.rgb / kInk), darkness, blueness)));
    float grey = Least(pixel.rgb - ink);
    vec3 keys = pixel.rgb - ink - grey;
    return vec4(ink + grey + keys.r * _BodyColor + keys.g * _FootColor + keys.b * _HeadColor, pixel.a) * tint;
}
)",
                                 true};

const Shader Shader::Greyscale{"Greyscale", R"(
vec4 Shade() {
    vec4 pixel = texture(_MainTex, uv);
    return vec4(vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114))), pixel.a) * tint;
}
)",
                               true};

const Shader Shader::Text{"Text", R"(
flat in vec2 ramp;
vec4 Shade() { return tint * clamp(texture(_MainTex, uv).r * ramp.x + ramp.y, 0.0, 1.0); }
)"};

} // namespace engine
