/*
 * Points from the view towards a target in the world. `Init` supplies the camera, the target and
 * the colour; without a camera `LateUpdate` does nothing. Each frame the arrow is scaled by
 * distance, placed beside a visible target or along an inner track for one out of sight, turned,
 * and faded where it covers a control.
 */
#include "match/world/ArrowBehaviour.h"

#include "core/util/Utils.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/UiSystem.h"
#include "match/actor/Actor.h"

using namespace engine;

namespace {

constexpr Color kYellow{1, 0.9215686f, 0.0156863f};
constexpr float kFlickerSeconds = 0.58f;

// Distances from the middle of the view to the target.
constexpr float kHiddenWithin = 0.3f;
constexpr float kShrunkWithin = 1;
constexpr float kFullSizeFrom = 2.5f;

constexpr float kGapToTarget = 0.6f;
/// Over a button of the HUD, so that the button still reads as itself.
constexpr float kOverAControl = 0.3f;
/// The rectangle that it runs along, as a share of the view.
const Vec2 kTrack{0.88f, 0.79f};

} // namespace

void ArrowBehaviour::Init(Vec2 targetPos, bool emergency, Ref<Camera> camera) {
    mainCamera = camera;
    image = Object().Get<SpriteRenderer>();
    target = targetPos;
    isEmgency = emergency;
    SetColor(isEmgency ? Color::Red : kYellow);
}

void ArrowBehaviour::SetColor(Color color) {
    Object().Get<SpriteRenderer>()->SetColor(color);
}

void ArrowBehaviour::LateUpdate() {
    if (!mainCamera) return;
    // A Killer sees an emergency arrow in steady red; for others it alternates with yellow.
    if (isEmgency && !Actor::LocalIs(ActorType::Killer)) Flicker();

    const Rect view = mainCamera->VisibleArea();
    const float distance = glm::distance(view.Centre(), target);
    image->SetEnabled(distance > kHiddenWithin);
    // Grows in a straight line with distance: 0 at 1 unit, 0.5 at 1.75 and full size from 2.5.
    Object().SetLocalScale(Clamp01((distance - kShrunkWithin) / (kFullSizeFrom - kShrunkWithin)));
    Object().SetPosition(PlaceIn(view));
    // Turning follows placing, because the angle depends on where the arrow stands.
    Utils::LookAt2d(Object(), target);
    // Comes last, since the test uses the bounds of the arrow as now scaled, placed and turned.
    image->SetAlpha(LiesOnAControl() ? kOverAControl : 1);
}

// Where the track runs past a button, the arrow would seem to point at it.
bool ArrowBehaviour::LiesOnAControl() const {
    const Rect bounds = image->Bounds();
    // Four corners and the centre stand in for the whole arrow; one of them over a control is
    // enough.
    for (const Vec2& corner : {bounds.min, bounds.max, Vec2{bounds.min.x, bounds.max.y},
                               Vec2{bounds.max.x, bounds.min.y}, bounds.Centre()}) {
        const auto hit = PointerRouter::PressReceiver(UiSystem::Current().HitTest(mainCamera->WorldToScreen(corner)));
        if (hit && hit->Get<Control>()) return true;
    }
    return false;
}

void ArrowBehaviour::Flicker() {
    if (skipFlickerTimer <= kFlickerSeconds) {
        skipFlickerTimer += Time::Delta();
        return;
    }
    skipFlickerTimer = 0;
    // Alpha is levelled first: an arrow left at 0.3 over a button would not compare equal to red,
    // and the colours would stop alternating.
    SetColor(image->GetColor().WithAlpha(1) == Color::Red ? kYellow : Color::Red);
}

// Take a 16 by 9 view centred on the origin. A target at (4, 3) is in sight, and the arrow stops
// 0.6 short of it at (3.52, 2.64). One at (20, 2) is clamped to (8, 2) and scaled by the track to
// (7.04, 1.58).
Vec2 ArrowBehaviour::PlaceIn(const Rect& view) {
    const Vec2 way = target - view.Centre();
    const Vec2 half = view.Size() / 2.0f;
    const bool inSight = std::abs(way.x) < half.x && std::abs(way.y) < half.y;
    // Holds a rectangle only while the target is out of sight.
    track_ = inSight ? std::nullopt : std::optional(Rect::Around(view.Centre(), view.Size() * kTrack));
    if (inSight) return target - Normalised(way) * kGapToTarget;
    return view.Centre() + glm::clamp(way, -half, half) * kTrack;
}
