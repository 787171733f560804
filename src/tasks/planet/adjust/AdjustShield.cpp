/*
 * Keeps an on or off state for each shield, which a tap flips and `ShowShield` draws; when none is
 * off, the panel finishes.
 */
#include "tasks/planet/adjust/AdjustShield.h"

#include "core/kit/Palette.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Image.h"
#include "tasks/pieces/Effects.h"

using namespace engine;

void AdjustShield::RandomSet() {
    shieldStates.clear();
    for (const auto& shield : shieldImgs) {
        // The list is still empty for the first shield, so that one stays off and the panel cannot
        // begin solved.
        const bool on = Random().Range(0, 100) > 50 && !shieldStates.empty();
        shieldStates.push_back(on);
        ShowShield(*shield, on);
    }
}

void AdjustShield::OnClick(int id) {
    const bool on = !shieldStates.at(id);
    shieldStates[id] = on;
    ShowShield(*shieldImgs[id], on);
    Effects::Pulse(shieldImgs[id]->Object());
    Audio::Play(on ? "task/switch_on" : "task/switch_off");
    CheckComplete();
}

void AdjustShield::CheckComplete() {
    if (std::ranges::count(shieldStates, false) == 0) Finish();
}

void AdjustShield::ShowShield(Image& shield, bool on) const {
    shield.SetColor(on ? Palette::Leaf : Palette::Coral);
}

void AdjustShield_Alt::ShowShield(Image& shield, bool on) const {
    // The state is the index: false gives picture 0, true picture 1.
    shield.SetSprite(color.at(on));
}
