#include "match/world/GuideOverlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "match/world/ArrowBehaviour.h"
#include "match/world/ArrowController.h"
#include "match/world/HudPanels.h"

using namespace engine;

namespace {

/// How far an arrow may slide along the edge, as a share of the way round: from a corner past a panel that fills half
/// of an edge. It turns to its target wherever it ends.
constexpr float kFurthestShare = 0.25f;
/// Steps of half an arrow.
constexpr float kStepsPerArrow = 4;

float Perimeter(const Rect& track) {
    return 2 * (track.Size().x + track.Size().y);
}

/// The point `along` the edge of `track`, going anticlockwise from its bottom left corner.
Vec2 PointOnEdge(const Rect& track, float along) {
    const Vec2 size = track.Size();
    along = std::fmod(along, Perimeter(track));
    if (along < 0) along += Perimeter(track);
    if (along < size.x) return {track.min.x + along, track.min.y};
    along -= size.x;
    if (along < size.y) return {track.max.x, track.min.y + along};
    along -= size.y;
    if (along < size.x) return {track.max.x - along, track.max.y};
    return {track.min.x, track.max.y - (along - size.x)};
}

/// The inverse of `PointOnEdge`, for a point on the edge or near it.
float AlongEdge(const Rect& track, Vec2 point) {
    const Vec2 size = track.Size();
    const std::array<float, 4> distances{std::abs(point.y - track.min.y), std::abs(point.x - track.max.x),
                                         std::abs(point.y - track.max.y), std::abs(point.x - track.min.x)};
    const auto edge = std::ranges::min_element(distances) - distances.begin();
    const Vec2 inside = glm::clamp(point, track.min, track.max);
    switch (edge) {
        case 0: return inside.x - track.min.x;
        case 1: return size.x + inside.y - track.min.y;
        case 2: return size.x + size.y + track.max.x - inside.x;
        default: return 2 * size.x + size.y + track.max.y - inside.y;
    }
}

/// The first place along `way` (a point for each distance from where the arrow stands, either side) that neither the
/// HUD nor an arrow already placed covers; failing that, the one covered least.
template <class Way>
Vec2 ClearPlace(const Way& way, float reach, float room, const std::vector<Rect>& covered) {
    const float step = room * 2 / kStepsPerArrow;
    Vec2 best = way(0);
    float least = std::numeric_limits<float>::infinity();
    for (float offset = 0; offset <= reach; offset += step) {
        for (const float side : {offset, -offset}) {
            const Vec2 place = way(side);
            const float area = CoveredArea(Rect::Around(place, Vec2{2 * room}), covered);
            if (area <= 0) return place;
            if (area < least) best = place, least = area;
        }
    }
    return best;
}

/// Moves `place` to `origin` and turns it there so that it points at `aim`, keeping its size.
Affine PointedAt(Affine place, Vec2 origin, Vec2 aim) {
    place.origin = origin;
    if (aim == origin) return place;
    const Vec2 way = Normalised(aim - origin);
    place.xAxis = way * glm::length(place.xAxis);
    place.yAxis = Vec2{-way.y, way.x} * glm::length(place.yAxis);
    return place;
}

} // namespace

void GuideOverlay::Draw(Painter& painter, Color inherited) {
    drawn_.clear();
    if (!ArrowController::Instance) return;
    const auto arrows = ArrowController::Instance->Object().GetAllInChildren<ArrowBehaviour>();
    if (arrows.empty()) return;

    std::vector<Rect> covered = HudPanels(*hud_);
    for (const auto& arrow : arrows) {
        const Ref<SpriteRenderer>& picture = arrow->image;
        if (!picture || !picture->IsRunning()) continue;

        const Affine view = arrow->mainCamera->View();
        Affine place = view * arrow->Object().Transform();
        const float room = glm::distance(place.origin, place.Point({picture->LocalBounds().max.x, 0}));
        if (room <= 0) continue; // Shrunk away on arrival.
        const Vec2 aim = view.Point(arrow->target);
        Vec2 origin;
        if (const auto& track = arrow->Track()) {
            // Out of sight, it slides along the edge of the view.
            const Rect edge = view.Bounds(*track);
            const float start = AlongEdge(edge, place.origin);
            const auto along = [&](float offset) { return PointOnEdge(edge, start + offset); };
            origin = ClearPlace(along, Perimeter(edge) * kFurthestShare, room, covered);
        } else {
            // In sight, it goes round its target at the same distance.
            const Vec2 from = place.origin - aim;
            const float radius = glm::length(from);
            const auto round = [&](float offset) {
                const float turn = radius > 0 ? offset / radius : 0;
                return aim + Vec2{from.x * std::cos(turn) - from.y * std::sin(turn),
                                  from.x * std::sin(turn) + from.y * std::cos(turn)};
            };
            origin = ClearPlace(round, radius * std::numbers::pi_v<float> / 2, room, covered);
        }
        place = PointedAt(place, origin, aim);
        covered.push_back(Rect::Around(origin, Vec2{2 * room}));
        drawn_.emplace_back(arrow, covered.back());
        painter.DrawSprite(*picture->GetSprite(), place, picture->LocalBounds(), picture->GetColor() * inherited,
                           picture->material);
    }
}
