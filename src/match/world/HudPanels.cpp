/*
 * Gathers the screen rectangles of the HUD's pictures that are showing, and sums how far a given
 * rectangle runs into such a list.
 */
#include "match/world/HudPanels.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/UiRect.h"

using namespace engine;

std::vector<Rect> HudPanels(SceneObject& hud) {
    const Vec2 middle = hud.Get<UiRect>()->ScreenBounds().Centre();
    std::vector<Rect> areas;
    for (const auto& image : hud.GetAllInChildren<Image>()) {
        const Rect area = image->Frame().ScreenBounds();
        if (image->IsRunning() && image->GetSprite() && !area.Contains(middle)) areas.push_back(area);
    }
    return areas;
}

// Each overlap is added by itself, so ground shared by two rectangles counts twice.
float CoveredArea(const Rect& area, const std::vector<Rect>& covered) {
    float sum = 0;
    for (const Rect& other : covered) {
        const Vec2 overlap = area.Intersection(other).Size();
        sum += overlap.x * overlap.y;
    }
    return sum;
}
