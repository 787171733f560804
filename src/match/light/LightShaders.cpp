/*
 * Holds the shader sources that turn casters into shadows. `Lookup` walks outwards from the light
 * through the map that `Occlusion` marked, and `Light` compares its own texels with the distances
 * found; both put the light's +x at the middle of the row and must agree on that. A walk spans
 * half the map, so 64 steps are 1/128 of its width each. Where a step turns solid, the edge is
 * interpolated: empty at step 9 and full at step 10 gives 9.5 / 64. `Blend` finally multiplies a
 * receiver by the light map at its place on the screen.
 */
#include "match/light/LightShaders.h"

namespace LightShaders {

// The caster's colour arrives as the tint, so that all casters make one batch.
const engine::Shader Occlusion{"Hidden/2DLighting/Occlusion", R"(
uniform float _Alpha;
vec4 Shade() { return vec4(step(_Alpha, texture(_MainTex, uv).a * tint.a)); }
)"};

// Each texel holds two rays, in red and green. A distance of 1 is the light's radius.
const engine::Shader Lookup{"Hidden/2DLighting/Lookup", R"(
uniform sampler2D _OccTex;
uniform vec2 _Resolution, _LightCentre;
uniform float _SampleRange;

#if defined(QUALITY_CRAP)
const float kSteps = 64.0;
#elif defined(QUALITY_LOW)
const float kSteps = 96.0;
#elif defined(QUALITY_NORMAL)
const float kSteps = 192.0;
#elif defined(QUALITY_HIGH)
const float kSteps = 384.0;
#else
const float kSteps = 768.0;
#endif

float Ray(float across) {
    float angle = (across - 0.5) * _SampleRange * 6.2831853;
    vec2 stride = vec2(cos(angle), sin(angle)) * (0.5 / kSteps);
    float steps = 0.0, before = 0.0, solid = 0.0;
    while (steps < kSteps && solid < 0.5) {
        steps += 1.0;
        before = solid;
        solid = textureLod(_OccTex, _LightCentre + stride * steps, 0.0).a;
    }
    return solid < 0.5 ? 1.0 : (steps - (solid - 0.5) / (solid - before)) / kSteps;
}

vec4 Shade() {
    float quarterTexel = 0.25 / _Resolution.x;
    return vec4(Ray(uv.x - quarterTexel), Ray(uv.x + quarterTexel), 0.0, 1.0);
}
)"};

// `Share` lets light through in full up to half the soak and ends it at the whole: with 0.6 units,
// a point 0.3 behind the edge is fully lit, one at 0.45 half lit and one at 0.6 dark. Averaging
// four rays, and mixing in a sample three times as wide, softens the edges. Intensity scales the
// brightness but not the sight in the alpha, so a dim light reveals as much as a bright one. A
// full circle wraps around the row; a narrower cone must not, and fades at its sides.
const engine::Shader Light{"Hidden/2DLighting/Light", R"(
uniform vec2 _Resolution;
uniform float _SampleRange, _Intensity, _Blurring, _LightRadius;

// How far past the first solid thing the light goes, in units. It shows the top of the wall that it meets, and must
// not show the beak of one who stands behind, which reaches well into the wall.
const float kSoak = 0.6;
const float kSightSoak = 0.05;
// The shares of the radius from which the light, and what it shows, fade out.
const float kFade = 0.62;
const float kSightFade = 0.82;

vec2 Rays(float across) { return texture(_MainTex, vec2(_SampleRange < 1.0 ? across : fract(across), 0.5)).rg; }

float Share(vec4 soaked) { return dot(clamp(2.0 - 2.0 * soaked, 0.0, 1.0), vec4(0.25)); }

// The shares of light and of sight that pass along the rays of two texels.
vec2 Passing(float away, float across, float spread) {
    vec4 behind = (away - vec4(Rays(across - spread), Rays(across + spread))) * _LightRadius;
    return vec2(Share(behind / kSoak), Share(behind / kSightSoak));
}

vec4 Shade() {
    vec2 offset = uv * 2.0 - 1.0;
    float away = length(offset);
    float across = atan(offset.y, offset.x) / (_SampleRange * 6.2831853) + 0.5;
    // Near the light the rays lie closer together than this map's texels, and edges need more of them to be smooth.
    float spread = (_Blurring * 0.35 + 0.12 / max(away, 0.05)) / _Resolution.x;
    vec2 passing = mix(Passing(away, across, spread), Passing(away, across, spread * 3.0), 0.35);

    float cone = _SampleRange < 1.0 ? smoothstep(0.0, 0.008, (0.5 - abs(across - 0.5)) * _SampleRange) : 1.0;
    float brightness = passing.x * (1.0 - smoothstep(kFade, 1.0, away)) * _Intensity;
    float sight = passing.y * (1.0 - smoothstep(kSightFade, 0.96, away));
    return vec4(vec3(brightness), sight) * cone;
}
)"};

// The alpha is multiplied by 1, so the light's colour tints the brightness and leaves the share of
// sight alone.
const engine::Shader Accumulation{"Hidden/2DLighting/Accumulation", R"(
uniform vec4 LightColor;
vec4 Shade() { return texture(_MainTex, uv) * vec4(LightColor.rgb, 1.0); }
)"};

// Additive light comes on top of the shadow's colour; multiplicative light takes its place.
const engine::Shader Blend{"Hidden/2DLighting/Blend", R"(
uniform vec4 _shadowColor;
uniform float _BlendMode;

vec4 Shade() {
    vec4 light = texture(Lightmap_RT, ScreenUv());
    return texture(_MainTex, uv) * tint * vec4(light.rgb - _shadowColor.rgb * _BlendMode * light.a, 1.0);
}
)",
                           true};

} // namespace LightShaders
