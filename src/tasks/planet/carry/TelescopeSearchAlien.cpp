/*
 * Chooses one sight at random and watches how far the panned sky is from the position that centres
 * it. Update shows the needle when that is far off and runs the hold timer down when it is near.
 * Below zero the task finishes, and isFinished stops later frames.
 */
#include "tasks/planet/carry/TelescopeSearchAlien.h"

#include "core/kit/Palette.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Checked.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "engine/widgets/Image.h"

using namespace engine;

namespace {

constexpr float kSightedWithin = 20;
constexpr float kNeedleBeyond = 130;

} // namespace

void TelescopeSearchAlien::OnEnable() {
    // One index picks both picture and position, so targetImages must follow the order of
    // targetVectors.
    const int wanted = Random().Range(0, Count(targetVectors));
    target->SetSprite(targetImages.at(wanted));
    targetPos = targetVectors.at(wanted);
}

void TelescopeSearchAlien::Update() {
    if (isFinished) return;
    const Vec2 toSight = bgTarget->AnchoredPosition() - targetPos;
    needle->SetActive(glm::length(toSight) > kNeedleBeyond);
    needle->SetLocalAngle(AngleOf(toSight));

    const bool sighted = glm::length(toSight) < kSightedWithin;
    // The timer is exactly full only until the first sighted frame has been counted, so the beep
    // marks each new sighting.
    if (sighted && timer == kHoldSeconds) Audio::Play("task/beep");
    // Losing the sight refills the timer, so the 1.5 seconds must be unbroken.
    timer = sighted ? timer - Time::Delta() : kHoldSeconds;
    reticle->SetColor(sighted ? Palette::Leaf : Color::White);
    exposure->SetFill(1 - timer / kHoldSeconds);
    if (timer >= 0) return;

    Log::Info("搜寻小行星任务完成");
    isFinished = true;
    Finish();
}
