#include "engine/text/DistanceField.h"

namespace engine {
namespace {

/// The way from a pixel's centre to the nearest point of the edge found so far.
struct Way {
    float x = 1e4f;
    float y = 1e4f;

    float Squared() const { return x * x + y * y; }
};

std::vector<float> Padded(const GlyphBitmap& glyph, glm::ivec2 size, int margin) {
    std::vector<float> coverage(static_cast<size_t>(size.x) * size.y);
    for (int y = 0; y < glyph.size.y; ++y) {
        for (int x = 0; x < glyph.size.x; ++x) {
            coverage[(y + margin) * size.x + x + margin] = glyph.coverage[y * glyph.size.x + x] / 255.0f;
        }
    }
    return coverage;
}

/// In a pixel that the edge crosses, it lies along the slope of the coverage, as far off as that differs from a half.
std::vector<Way> FindEdges(const std::vector<float>& coverage, int width) {
    std::vector<Way> ways(coverage.size());
    for (size_t i = width + 1; i + width + 1 < coverage.size(); ++i) {
        const float* c = &coverage[i];
        if (c[0] == 0 || (c[0] == 1 && c[-1] * c[1] * c[-width] * c[width] > 0)) continue;
        const float rising = c[width + 1] - c[-width - 1], falling = c[-width + 1] - c[width - 1];
        const Vec2 inwards = Normalised({2 * (c[1] - c[-1]) + rising + falling, //
                                         2 * (c[width] - c[-width]) + rising - falling});
        const Vec2 way = (inwards == Vec2() ? Vec2(1, 0) : inwards) * (0.5f - c[0]);
        ways[i] = {way.x, way.y};
    }
    return ways;
}

/// Hands each pixel's nearest edge point on to its neighbours: upwards for a `step` of 1, downwards for -1.
void Sweep(std::vector<Way>& ways, glm::ivec2 size, int step) {
    const auto learn = [&](Way* way, int dx, int dy) {
        const Way& neighbour = way[dy * size.x + dx];
        const Way through{neighbour.x + dx, neighbour.y + dy};
        if (through.Squared() < way->Squared()) *way = through;
    };
    for (int y = step > 0 ? 1 : size.y - 2; y > 0 && y < size.y - 1; y += step) {
        Way* row = &ways[y * size.x];
        for (int x = 1; x < size.x - 1; ++x) {
            learn(row + x, -1, -step);
            learn(row + x, 0, -step);
            learn(row + x, 1, -step);
            learn(row + x, -1, 0);
        }
        for (int x = size.x - 2; x > 0; --x) learn(row + x, 1, 0);
    }
}

} // namespace

GlyphBitmap DistanceField(const GlyphBitmap& glyph, int reach) {
    const int margin = reach + 1;
    GlyphBitmap field{.corner = glyph.corner - margin, .size = glyph.size + 2 * margin};
    const std::vector<float> coverage = Padded(glyph, field.size, margin);
    std::vector<Way> ways = FindEdges(coverage, field.size.x);
    Sweep(ways, field.size, 1);
    Sweep(ways, field.size, -1);

    field.coverage.resize(ways.size());
    for (size_t i = 0; i < ways.size(); ++i) {
        const float inside = std::copysign(std::sqrt(ways[i].Squared()), coverage[i] - 0.5f);
        field.coverage[i] = static_cast<uint8_t>(Clamp01(0.5f + inside / (2 * reach)) * 255 + 0.5f);
    }
    return field;
}

} // namespace engine
