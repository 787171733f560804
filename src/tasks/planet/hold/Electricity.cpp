/*
 * Turns the lever by frame time while it is held, and on reaching 90 degrees finishes the task and
 * puts the lever back to 0.
 */
#include "tasks/planet/hold/Electricity.h"

#include "engine/audio/Audio.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

constexpr float kUpright = 90;

} // namespace

void Electricity::Update() {
    if (!isClick) return;
    if (!std::exchange(creaked_, true)) Audio::Play("task/ratchet");
    _switch->SetLocalAngle(_switch->LocalAngle() + speed * Time::Delta());
    if (_switch->LocalAngle() < kUpright) return;

    isClick = false;
    Audio::Play("task/zap");
    Finish();
    _switch->SetLocalAngle(0);
}
