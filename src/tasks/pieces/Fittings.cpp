/*
 * Builds small parts for machines, with `Keypad::Build` taking each key's place from `Cell` and
 * its cap from `LabelKey`.
 */
#include "tasks/pieces/Fittings.h"

#include <fmt/core.h>

#include "match/actor/Actor.h"
#include "match/figure/FigureArt.h"

using namespace engine;

namespace {

constexpr Vec2 kKeyPitch{96, -80};
constexpr int kKeysAcross = 3;
constexpr float kKeypadTextSize = 36;

} // namespace

Ref<Image> BuildLevel(Node parent, std::string name, std::string_view sprite, Vec2 at, float level) {
    const auto picture = parent.Image(std::move(name), sprite, {.at = at});
    picture->fillFrom = FillFrom::Bottom;
    picture->SetFill(level);
    return picture;
}

void LabelKey(Node key, int number, float size) {
    key.Label("Text", Place::Filling({.bottom = 11}), {.size = size})->SetText(std::to_string(number));
}

// Cells count from 0, left to right and then down, as the pitch's y is negative: cell 7, the 8, is
// column 1, row 2, at `topLeft` + (96, -160).
Place Keypad::Cell(int cell) const {
    return {.at = topLeft + kKeyPitch * Vec2(cell % kKeysAcross, cell / kKeysAcross)};
}

void Keypad::Build(Node machine, std::string_view sprite, Ref<Component> owner, std::function<void(int)> press) const {
    for (int digit = 0; digit <= 9; ++digit) {
        // 1 to 9 take cells 0 to 8; 0 takes cell 10, column 1 of row 3.
        const Place place = Cell(digit == 0 ? kLeftOfZero + 1 : digit - 1);
        const auto key = machine.PictureButton(fmt::format("Key{}", digit), sprite, place);
        key.OnClick(owner, [press, digit] { press(digit); });
        LabelKey(key, digit, kKeypadTextSize);
    }
}

Material LocalPlumage() {
    const auto player = Actor::Local();
    // Falls back to colour 0 while there is no local player.
    return FigureArt::Plumage(player ? player->colorIdx : 0);
}
