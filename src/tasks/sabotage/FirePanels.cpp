/*
 * Puts out fires that the pointer enters while the extinguisher is held. Contact starts a shrink
 * of one second, whose end calls OnFireOut, and the last fire out completes the mission. OnInit
 * makes the panel ready for another round.
 */
#include "tasks/sabotage/FirePanels.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "tasks/pieces/DragPiece.h"
#include "tasks/pieces/Effects.h"

using namespace engine;

namespace {

constexpr float kDyingSeconds = 1;

} // namespace

void FirePanel::OnInit() {
    isExtinguish = {};
    dying_ = {};
    for (const auto& fire : fireScale) {
        // A shrink left over from before would go on working on the restored fire and then report
        // it out.
        Tween::KillAll(fire);
        fire->SetLocalScale(1);
    }
    extinguisher->GoHome();
    smoke->SetActive(false);
    crackle->Play();
}

void FirePanel::OnPointItemDown() {
    extinguisher->Grab();
}

void FirePanel::OnFireEnter(int id) {
    // One that is dying already goes on dying: a second shrink would end it while it still burns.
    if (!extinguisher->IsHeld() || isExtinguish.at(id) || std::exchange(dying_.at(id), true)) return;
    smoke->SetActive(true);
    fireScale[id]->SetLocalScale(1);
    Tween::Scale(fireScale[id], 0, kDyingSeconds).OnComplete({this, [this, id] { OnFireOut(id); }});
}

void FirePanel::OnFireOut(int id) {
    smoke->SetActive(false);
    isExtinguish[id] = true;

    Effects::Burst(*fireScale[id], "tasks/fire/puff");
    if (std::ranges::count(isExtinguish, true) < kFires) return;
    crackle->Stop();
    OnComplete(true);
}
