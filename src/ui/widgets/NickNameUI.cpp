/*
 * Colours and fills the label in Init, then follows the actor each frame or parks the label off
 * screen.
 */
#include "ui/widgets/NickNameUI.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "match/actor/Actor.h"
#include "match/figure/FigureLayout.h"

namespace {

constexpr Color kDuckRed{1, 0, 0, 1};
constexpr Vec2 kParked{9999, 9999};

} // namespace

void NickNameUI::Init(Ref<Actor> owner) {
    Object().SetActive(true);
    mCamera = Camera::Main();
    actor = std::move(owner);
    const bool fellowDuck = Actor::LocalIs(ActorType::Killer) && actor->type == ActorType::Killer;
    txt->SetColor(fellowDuck ? kDuckRed : Color::White);
    txt->SetText(actor->playerName);
}

void NickNameUI::SetEnable(bool state) {
    // Parks on the change from on to off only; repeated calls with false do nothing.
    if (std::exchange(enable, state) && !state) Object().SetPosition(kParked);
}

void NickNameUI::LateUpdate() {
    // A dead player's name stays only under local control.
    SetEnable(actor && (actor->hasLocalControl || (actor->inPlayerView && !actor->isDead)));
    if (enable) Object().SetPosition(mCamera->WorldToScreen(actor->Object().Position() + Vec2(0, kFigureNameHeight)));
}
