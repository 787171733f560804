/*
 * Lets the player shoot drifting rocks by clicking. A click moves the aim there and turns its
 * collider on for 0.1 seconds; a rock that touches it starts its blast and reports through the
 * static Instance. OnRockHit keeps the count and finishes the task at twenty.
 */
#include "tasks/planet/counting/CleanRocks.h"

#include <fmt/core.h>

#include "core/bus/MsgFacade.h"
#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerTarget.h"
#include "match/actor/Actor.h"
#include "net/battle/BattleServer.h"
#include "tasks/framework/EventData.h"
#include "tasks/pieces/Effects.h"

using namespace engine;

namespace {

constexpr float kShotSeconds = 0.1f;
constexpr float kDegreesPerFrame = 1;

} // namespace

void CleanRocks::OnSetup() {
    // A second panel destroys itself while the first lives, so Instance keeps pointing at the
    // first.
    if (Instance) return Object().Destroy();
    Instance = this;
    ShowCount();
}

void CleanRocks::Reset(std::shared_ptr<MissionCell> /*cell*/) {
    HideEnable();
}

void CleanRocks::OnInit() {
    BG->onClick = {this, &CleanRocks::OnClick};
}

void CleanRocks::OnClick(const PointerEvent& event) {
    Audio::Play("task/laser");
    transform_AIM->SetPosition(event.position);
    Effects::Pulse(transform_AIM->Child(0));
    // A click while the collider is on moves the aim without starting a second timer.
    if (!collider2D->IsEnabled()) {
        collider2D->SetEnabled(true);
        After(kShotSeconds, &CleanRocks::HideEnable);
    }
    // A Killer's shots still hit and count, but are not announced.
    if (Actor::LocalIs(ActorType::Killer)) return;
    if (BattleServer::ins) BattleServer::ins->SendFireAnimator();
    MsgFacade::SendMsg(MsgType::FireAnimator);
}

void CleanRocks::OnRockHit() {
    ++curStep;
    ShowCount();
    if (curStep == kRocks) Finish();
}

void CleanRocks::ShowCount() {
    text->SetText(fmt::format("{}/{}", curStep, kRocks));
}

void RockBehavior::Start() {
    // The spawner's heights reach past the top of the window.
    const Rect window = Object().Parent()->Get<UiRect>()->LocalBounds().Grown(-Object().Get<UiRect>()->Size().y / 2);
    // The bounds were shrunk by half the rock's height at each end, so the whole rock shows: a
    // window 400 high leaves a rock 80 high a range of 320 for its centre.
    const Vec2 at = Object().LocalPosition();
    Object().SetLocalPosition({at.x, std::clamp(at.y, window.min.y, window.max.y)});
}

void RockBehavior::Update() {
    Object().SetLocalPosition(Object().LocalPosition() - Vec2(speed * Time::Delta(), 0));
    Object().SetLocalAngle(Object().LocalAngle() + kDegreesPerFrame);
}

void RockBehavior::OnDisable() {
    if (hit_) Destroy(); // Its explosion would start over as a whole rock that nothing can hit.
}

void RockBehavior::OnTriggerEnter(Collider& other) {
    // Touching anything but the aim, such as the area past the left edge, removes the rock without
    // a point.
    if (other.Object().Tag() != CleanRocks::kAimTag) return Destroy();
    hit_ = true;
    // Off at once, so the rock cannot count again while its blast plays.
    Object().Get<Collider>()->SetEnabled(false);
    Object().Get<Animator>()->SetBool("on", true);
    Audio::Play("task/explosion");
    CleanRocks::Instance->OnRockHit();
}
