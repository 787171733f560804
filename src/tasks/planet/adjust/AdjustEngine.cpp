/*
 * Tilts an engine with a lever and finishes when the lever is let go level. A drag goes through
 * `OnAjust` to `SetAngle`, which turns both objects and recolours the middle line; `OnAdjustOver`
 * then judges the angle. `Finish` reaches the `MissionComplete` here, which shows the two outer
 * lines before the base's runs.
 */
#include "tasks/planet/adjust/AdjustEngine.h"

#include "core/kit/Palette.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerTarget.h"
#include "engine/widgets/UiRect.h"
#include "tasks/framework/EventData.h"

using namespace engine;

namespace {

constexpr float kLevelWithin = 5;
// Above `kLevelWithin`, so the panel cannot open already solved.
constexpr float kLeastStartAngle = 6;

} // namespace

void AdjustEngine::OnInit() {
    const float side = Random().Range(0, 100) > 50 ? 1 : -1;
    SetAngle(side * Random().Range(kLeastStartAngle, maxangle));
    rotateHandle->Rest();
    rotateHandle->onDrag = {this, &AdjustEngine::OnAjust};
    rotateHandle->onEndDrag = {this, &AdjustEngine::OnAdjustOver};
    for (const auto& line : {topLine, downLine}) line->SetActive(false);

    // The machine may still be on its way in.
    const Vec2 pivot = rotateParent->LocalPosition(),
               handle = Machine().Get<UiRect>()->ToLocal(rotateHandle->Object().Position());
    // The cue ends as far left of the pivot as the handle is now, which is where the handle stands
    // at angle 0.
    CueDrag(handle, pivot - Vec2{glm::distance(pivot, handle), 0});
}

void AdjustEngine::MissionComplete() {
    for (const auto& line : {topLine, downLine}) line->SetActive(true);
    BaseMission::MissionComplete();
}

void AdjustEngine::SetAngle(float angle) {
    curAngle = angle;
    rotateParent->SetLocalAngle(angle);
    cardTrans->SetLocalAngle(angle);
    middleLine->SetColor(IsLevel() ? Palette::Leaf : Palette::Coral);
}

void AdjustEngine::OnAjust(const PointerEvent& event) {
    const bool wasLevel = IsLevel();
    // The lever points left, so the angle is taken from the pointer to the pivot: a pointer
    // straight left of it gives 0.
    SetAngle(std::clamp(AngleOf(rotateParent->Position() - event.position), -maxangle, maxangle));
    if (IsLevel() && !wasLevel) Audio::Play("task/click");
}

void AdjustEngine::OnAdjustOver() {
    if (IsLevel()) Finish();
}

bool AdjustEngine::IsLevel() const {
    return std::abs(curAngle) <= kLevelWithin;
}
