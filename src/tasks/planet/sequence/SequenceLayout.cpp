/*
 * Builds two keypad panels and fills the tasks' lists in the order in which their code reads them:
 * keys and lit pictures by digit from 0 for OpenReactor, and keys by number from 1 for
 * UnlockManifolds. Each key's handler carries its own number to the task's OnClick.
 */
#include <fmt/core.h>

#include "engine/audio/AudioSource.h"
#include "tasks/framework/PanelLayout.h"
#include "tasks/pieces/Fittings.h"
#include "tasks/planet/sequence/OpenReactor.h"
#include "tasks/planet/sequence/UnlockManifolds.h"

using namespace engine;

namespace {

constexpr float kKeyTextSize = 46;

} // namespace

void BuildOpenReactor(Node parent, MissionType type) {
    const auto [task, machine] =
        BuildPanel<OpenReactor>(parent, type, {"tasks/planet/starter/console", "记住按键亮起的顺序，再照着按一遍"});
    const auto pad = machine.Image("Pad", "tasks/planet/starter/pad", {.at = {-150, 4}});
    // OpenReactor::PlayTone looks for the speaker on the object of `redBg`, so both must stay on
    // this node.
    pad.Add<AudioSource>("task/beep");
    task->redBg = pad;
    for (int digit = 0; digit < OpenReactor::kKeys; ++digit) {
        // Three columns, with rows going down from the top left: digit 0 lies at (-120, 120) and
        // digit 5 at (120, 0).
        const Place place{.at = 120.0f * Vec2(digit % 3 - 1, 1 - digit / 3)};
        const auto key = pad.PictureButton(fmt::format("Key{}", digit), "tasks/planet/controls/key", place);
        key.OnClick(task, [task = task, digit] { task->OnClick(digit); });
        // Lies at the same place as its key, so it needs a label of its own.
        const Node lit = pad.Image(fmt::format("Lit{}", digit), "tasks/planet/controls/key_lit", place).Hidden();
        LabelKey(key, digit, kKeyTextSize);
        LabelKey(lit, digit, kKeyTextSize);
        task->btnImg.push_back(key);
        task->numImg.push_back(lit);
    }
    // All five shown lamps come before the five entered ones, since OpenReactor adds `kStages` to
    // reach the second set. Both sets use the same places, from y = -104 up to 112.
    for (const char* rod : {"tasks/planet/starter/rod_shown", "tasks/planet/starter/rod_entered"}) {
        for (int stage = 0; stage < OpenReactor::kStages; ++stage)
            task->LightImg.push_back(machine.Image("Rod", rod, {.at = Vec2(214, -104 + 54 * stage)}).Hidden());
    }
}

void BuildUnlockManifolds(Node parent, MissionType type) {
    const auto [task, machine] =
        BuildPanel<UnlockManifolds>(parent, type, {"tasks/planet/lock/hatch", "按照从 1 到 10 的顺序点击按键"});
    const Place pad{.at = {0, -50}, .size = {640, 264}};
    const Node keys = machine.Grid("Keys", pad, {.spacing = 12, .columns = 5});
    for (int num = 1; num <= UnlockManifolds::kKeys; ++num) {
        const Node key = keys.PictureButton(fmt::format("Key{}", num), "tasks/planet/controls/key", {})
                             .OnClick(task, [task = task, num] { task->OnClick(num); });
        LabelKey(key, num, kKeyTextSize);
        task->buttons.push_back(key.Object().Get<Image>());
    }
    // Covers the same area as the grid and starts fully transparent; InputError fades it in and
    // out.
    task->waringImg = machine.Image("Warning", "kit/rounded", pad, {Color::Red.WithAlpha(0)});
}
