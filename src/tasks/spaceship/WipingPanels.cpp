/*
 * Counts wipes for each stain, fades the stain as they add up and completes when none has wipes
 * left to go.
 */
#include "tasks/spaceship/WipingPanels.h"

#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Image.h"
#include "tasks/pieces/DragPiece.h"
#include "tasks/pieces/Effects.h"

using namespace engine;

namespace {

constexpr int kWipesNeeded = 3;

} // namespace

void WipingPanel::OnInit() {
    cloth->GoHome();
    dirtys.assign(stains.size(), 0);
    // Brings back the opacity that earlier wiping took away.
    for (const auto& stain : stains) stain->SetColor(Color::White);
}

void WipingPanel::OnPointerDownItem() {
    cloth->Grab();
}

void WipingPanel::Wipe(int id) {
    // Crossing a stain without the cloth does nothing, and a clean stain takes no more wipes, so
    // completion is reported once per opening.
    if (!cloth->IsHeld() || dirtys.at(id) >= kWipesNeeded) return;

    const int left = kWipesNeeded - ++dirtys[id];
    // Three wipes leave the alpha at 2/3, 1/3 and 0.
    stains[id]->SetAlpha(static_cast<float>(left) / kWipesNeeded);
    Audio::Play("task/wipe");
    Effects::Burst(stains[id]->Object(), left > 0 ? "tasks/common/bubble" : "tasks/common/sparkle");
    if (std::ranges::all_of(dirtys, [](int wipes) { return wipes >= kWipesNeeded; })) OnComplete(true);
}

void Task_CleanPoolBalls::OnInit() {
    WipingPanel::OnInit();
    for (const auto& stain : stains) stain->SetSprite(Random().Pick(dirtyImgs));
}
