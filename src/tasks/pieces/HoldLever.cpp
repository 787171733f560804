/*
 * Turns held time into a lever's frame: `Update` adds time while pressed and takes it away
 * otherwise, until `kHoldSeconds` locks the lever and emits `locked`; `Reset` frees it again.
 */
#include "tasks/pieces/HoldLever.h"

#include "core/kit/Node.h"
#include "engine/audio/Audio.h"
#include "engine/base/Checked.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

constexpr float kHoldSeconds = 0.9f;
constexpr float kFramesPerSecond = 12;

} // namespace

void HoldLever::Reset() {
    touchTime = 0;
    isTouch = locked_ = false;
    ShowFrame();
}

void HoldLever::Press() {
    if (locked_) return;
    isTouch = true;
    Audio::Play("task/ratchet");
}

void HoldLever::Update() {
    if (locked_) return;
    touchTime = std::max(0.0f, touchTime + (isTouch ? Time::Delta() : -Time::Delta()));
    ShowFrame();
    if (touchTime < kHoldSeconds) return;

    // Set before the signal, so that a listener sees `IsLocked` true and may call `Reset` without
    // it being undone here.
    locked_ = true;
    Audio::Play("task/lever");
    locked.Emit();
}

void HoldLever::ShowFrame() {
    // Half a second gives frame 6. Times past the last frame keep the last one, so a short set of
    // sprites works, but an empty one does not.
    const int frame = static_cast<int>(kFramesPerSecond * touchTime);
    PowerOFImg->SetSprite(PowerOFSprs.at(std::min(frame, Count(PowerOFSprs) - 1)));
}

Ref<HoldLever> BuildHoldLever(Node machine, std::string name, Vec2 at) {
    const auto picture = machine.Image(std::move(name), "tasks/lever/lever_0", {.at = at});
    const auto lever = picture.Add<HoldLever>();
    lever->PowerOFImg = picture;
    lever->PowerOFSprs = Resources::LoadFrames("tasks/lever/lever");
    return lever;
}
