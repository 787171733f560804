#include "match/world/GuideOverlay.h"

#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "match/world/ArrowBehaviour.h"
#include "match/world/ArrowController.h"

using namespace engine;

namespace {

constexpr int kSteps = 100;
/// The share of its way to the middle that an arrow may give up.
constexpr float kFurthest = 0.65f;

/// How much of an arrow of radius `room` at `place` the HUD would cover.
float CoveredArea(Vec2 place, float room, const std::vector<Rect>& covered) {
    const Rect arrow = Rect::Around(place, Vec2{2 * room});
    float area = 0;
    for (const Rect& other : covered) {
        const Vec2 overlap = arrow.Intersection(other).Size();
        area += overlap.x * overlap.y;
    }
    return area;
}

/// The first place on the way from `from` to `middle` that the HUD leaves wholly free; failing that, the one it covers
/// least, so that an arrow hides as little of the HUD's text as it can.
Vec2 ClearPlace(Vec2 from, Vec2 middle, float room, const std::vector<Rect>& covered) {
    Vec2 best = from;
    float least = std::numeric_limits<float>::infinity();
    for (int step = 0; step <= kSteps; ++step) {
        const Vec2 place = glm::mix(from, middle, kFurthest * step / kSteps);
        const float area = CoveredArea(place, room, covered);
        if (area <= 0) return place;
        if (area < least) best = place, least = area;
    }
    return best;
}

} // namespace

void GuideOverlay::Draw(Painter& painter, Color inherited) {
    if (!ArrowController::Instance) return;
    const auto arrows = ArrowController::Instance->Object().GetAllInChildren<ArrowBehaviour>();
    if (arrows.empty()) return;

    const std::vector<Rect> covered = CoveredAreas();
    for (const auto& arrow : arrows) {
        const Ref<SpriteRenderer>& picture = arrow->image;
        if (!picture || !picture->IsRunning()) continue;

        Affine place = arrow->mainCamera->View() * arrow->Object().Transform();
        const float radius = glm::distance(place.origin, place.Point({picture->LocalBounds().max.x, 0}));
        place.origin = ClearPlace(place.origin, Frame().ScreenBounds().Centre(), radius, covered);
        painter.DrawSprite(*picture->GetSprite(), place, picture->LocalBounds(), picture->GetColor() * inherited,
                           picture->material);
    }
}

std::vector<Rect> GuideOverlay::CoveredAreas() const {
    const Vec2 middle = Frame().ScreenBounds().Centre();
    std::vector<Rect> areas;
    for (const auto& image : hud_->GetAllInChildren<Image>()) {
        const Rect area = image->Frame().ScreenBounds();
        // There is no getting clear of what lies over the middle.
        if (image->IsRunning() && image->GetSprite() && !area.Contains(middle)) areas.push_back(area);
    }
    return areas;
}
