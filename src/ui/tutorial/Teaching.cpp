/*
 * Turns the pages of the picture book. Opening and both arrows go through TurnTo, which needs at
 * least one page and as many dots as pages.
 */
#include "ui/tutorial/Teaching.h"

#include "core/kit/Palette.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

using engine::Tween;

namespace {

constexpr float kGlideDistance = 160;
constexpr float kGlideSeconds = 0.25f;

} // namespace

void Teaching::OnClick(SceneObject& go) {
    if (go.Name() == "BTN_CLOSE") OnBack();
    if (go.Name() == "BTN_LEFT") TurnTo(coordinate - 1);
    if (go.Name() == "BTN_RIGHT") TurnTo(coordinate + 1);
}

void Teaching::TurnTo(int page) {
    const int count = static_cast<int>(PIC.size());
    // From page 0 to 1 the page starts 160 to the right, and on the way back 160 to the left.
    // Opening at the page already held gives 0, so nothing glides.
    const float from = page == coordinate ? 0 : page > coordinate ? kGlideDistance : -kGlideDistance;
    coordinate = page;
    for (int i = 0; i < count; ++i) {
        PIC[i]->SetActive(i == page);
        dots[i]->SetColor(i == page ? Palette::Coral : Palette::Steel);
    }
    buttons[0]->SetInteractable(page > 0);
    buttons[1]->SetInteractable(page < count - 1);

    const Ref<SceneObject> shown = PIC.at(page);
    // A glide left over from a quick turn would compete with the new one.
    Tween::KillAll(shown);
    shown->SetLocalPosition({from, 0});
    Tween::MoveLocalX(shown, 0, kGlideSeconds);
}
