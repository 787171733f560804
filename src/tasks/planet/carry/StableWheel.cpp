/*
 * Has the player drag an offset wheel back onto a centre. Drags and clicks both go through
 * OnDragWheel, which moves the wheel to the pointer and then limits it to a circle, but only the
 * end of a drag checks for success. SetOffset colours the wheel by the same limit that
 * CheckComplete uses.
 */
#include "tasks/planet/carry/StableWheel.h"

#include "core/kit/Palette.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerTarget.h"
#include "tasks/framework/EventData.h"

using namespace engine;

namespace {

constexpr float kLeastDrift = 20;
constexpr float kMostDrift = 150;
constexpr float kCentredWithin = 20;

} // namespace

void StableWheel::OnInit() {
    wheel->Rest();
    wheel->onDrag = {this, &StableWheel::OnDragWheel};
    wheel->onEndDrag = {this, &StableWheel::OnDragOver};
    center->Rest();
    center->onClick = {this, &StableWheel::OnClickBg};
    CueDrag(wheel->Object().LocalPosition(), center->Object().LocalPosition());
}

void StableWheel::RandomSet() {
    const float side = Random().Range(0, 100) < 50 ? 1 : -1;
    // One sign serves both axes, so the wheel starts up right or down left. Each part is at least
    // 20, so the length is at least 28, outside the 20 that counts as centred.
    SetOffset(side * Vec2{Random().Range(kLeastDrift, kMostDrift), Random().Range(kLeastDrift, kMostDrift)});
}

void StableWheel::OnDragWheel(const PointerEvent& event) {
    wheel->Object().SetPosition(event.position);
    LimitPos();
}

void StableWheel::LimitPos() {
    // Shortens the offset to `radius` but keeps its direction: with radius 100, (300, 400) becomes
    // (60, 80).
    SetOffset(MoveTowards({}, Offset(), radius));
}

void StableWheel::CheckComplete() {
    if (glm::length(Offset()) < kCentredWithin) return Finish();
    Audio::Play("task/drop");
}

Vec2 StableWheel::Offset() const {
    return wheel->Object().LocalPosition() - center->Object().LocalPosition();
}

void StableWheel::SetOffset(Vec2 offset) {
    wheel->Object().SetLocalPosition(center->Object().LocalPosition() + offset);
    const bool centred = glm::length(Offset()) < kCentredWithin;
    wheel->Object().Get<Image>()->SetColor(centred ? Palette::Leaf : Palette::Sun);
}
