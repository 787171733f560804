/*
 * Moves a shuttle along a chain of stops, one drag to a leg. `OnDragBoat` adds the pointer's
 * motion along the current leg, and reaching the next stop raises `curPoint` and ends the drag.
 * `ResetBoat` returns the shuttle to `curPoint`, so an unfinished leg is lost while finished ones
 * stay.
 */
#include "tasks/planet/adjust/AdjustRoute.h"

#include "core/kit/Palette.h"
#include "engine/audio/Audio.h"
#include "engine/base/Checked.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerTarget.h"
#include "tasks/framework/EventData.h"
#include "tasks/pieces/Effects.h"

using namespace engine;

namespace {

/// A mouse reports single pixels, and some of them run against the hand's direction.
constexpr float kTremor = 2;

} // namespace

void AdjustRoute::OnInit() {
    boat->Rest();
    boat->onBeginDrag = {this, &AdjustRoute::OnStartDrag};
    boat->onDrag = {this, &AdjustRoute::OnDragBoat};
    boat->onEndDrag = {this, &AdjustRoute::OnDragOver};
    ResetBoat();
    if (HasNext()) CueDrag(point[curPoint], point[curPoint + 1]);
}

void AdjustRoute::Reset(std::shared_ptr<MissionCell>) {
    curPoint = 0;
    for (const auto& leg : line) leg->SetColor(Color::White);
}

void AdjustRoute::ResetBoat() {
    boat->Object().SetLocalPosition(point.at(curPoint));
    // The picture points up at angle 0, hence the 90. The last stop has no leg, and `Leg` would
    // throw there.
    if (HasNext()) boat->Object().SetLocalAngle(AngleOf(Leg()) - 90);
}

void AdjustRoute::OnStartDrag() {
    ResetBoat();
    isDragging = true;
}

void AdjustRoute::OnDragBoat(const PointerEvent& event) {
    if (!isDragging || !HasNext()) return;
    const Vec2 heading = Normalised(Leg());
    // Measured in the machine's own space; motion straight across the leg gives 0.
    const float advance = glm::dot(Machine().Transform().Inverse().Vector(event.delta), heading);
    // Pulling back by more than 2 in one event ends the drag; a smaller step back is ignored.
    if (advance < -kTremor) return OnDragOver();
    if (advance < 0) return;

    SceneObject& shuttle = boat->Object();
    shuttle.SetLocalPosition(shuttle.LocalPosition() + heading * advance);
    if (glm::dot(heading, point[curPoint + 1] - shuttle.LocalPosition()) > 0) return;

    // `curPoint` must rise before `OnDragOver`, so that `ResetBoat` snaps forward to the stop
    // reached instead of back.
    line.at(curPoint++)->SetColor(Palette::Leaf);
    OnDragOver();
    Audio::Play("task/step");
    Effects::Burst(shuttle);
    CheckCopmpete();
}

void AdjustRoute::OnDragOver() {
    ResetBoat();
    isDragging = false;
}

void AdjustRoute::CheckCopmpete() {
    if (!HasNext()) Finish();
}

bool AdjustRoute::HasNext() const {
    return curPoint + 1 < Count(point);
}
