/*
 * Solves an open spaceship panel as its look demands. `SolveSpaceshipPanel` builds a `Hands`,
 * whose `Solve` picks a routine or a short run of `Each` by task. Routines that ask `halfWay`
 * themselves do so after a partial move, or before the first one where a single move might already
 * finish the panel.
 */
#include "tasks/SpaceshipSolvers.h"

#include "tasks/PanelHands.h"

namespace {

// A full hold for the chute and the air lock's levers; the engine's lever gets two halves of it.
constexpr double kLeverSeconds = 1;

struct Hands : PanelHands {
    bool TapFields(int count) {
        return Each(count, [&](int i) { driver.Click(Part(Nth("Field", i))); });
    }

    void Wipe(int stains) {
        Each(stains, [&](int i) {
            // The cloth is picked up anew for each stain and rubbed over it in three strokes of 56
            // units.
            driver.Press(At("Cloth"));
            for (int stroke = 0; stroke < 3; ++stroke) {
                driver.Move(At(Nth("Stain", i)));
                driver.Move(At(Nth("Stain", i)) + Units({56, 0}));
            }
            driver.Release();
        });
    }

    void TurnAerials() {
        if (!halfWay()) return; // Turning even one may solve it.
        for (const std::string side : {"L", "R"}) {
            const Vec2 foot = Part("Antenna" + side)->Position();
            driver.Press(At("Antenna" + side));
            // Swings the aerial over half a circle in steps of 15 degrees and lets go as soon as
            // its meter is full, which leaves it at that angle.
            for (int angle = 0; angle <= 180; angle += 15) {
                driver.Move(foot + Units(engine::DirectionOf(static_cast<float>(angle)) * 140.0f));
                if (Picture("Meter" + side).Fill() == 1) break;
            }
            driver.Release();
        }
    }

    void FitChips() {
        Each(4, [&](int gap) {
            for (int chip = 0; chip < 9; ++chip) {
                const std::string box = Nth("Boxes/Box", chip), shelf = Nth("Shelf", gap);
                // A chip belongs to the gap whose picture has exactly the same size, so the sizes
                // must tell the chips apart.
                if (Picture(box).Frame().Size() == Picture(shelf).Frame().Size()) driver.Drag(At(box), At(shelf));
            }
        });
    }

    void SetTemperature() {
        if (!halfWay()) return;
        driver.Press(At(Number("Reading") < Number("Target") ? "BtnRaise" : "BtnLower"));
        // The button stays down until the reading meets the target, and is released before
        // confirming so that the reading does not run on.
        driver.RunUntil([] { return Number("Reading") == Number("Target"); });
        driver.Release();
        driver.Click(Part("BtnConfirm"));
    }

    void PlugIn() {
        // Pulls the plug 120 units up first, which leaves it out of the socket as the half way
        // state.
        driver.Drag(At("Plug"), At("Plug") + Units({0, 120}));
        if (halfWay()) driver.Drag(At("Plug"), At("Socket1"));
    }

    void KeyInCode() {
        const std::string code = std::to_string(Number("Code"));
        Each(4, [&](int i) { driver.Click(Part(Nth("Key", code[i] - '0'))); });
    }

    void LightBulbs() {
        driver.Click(Part("Switch0"));
        if (!halfWay()) return;
        for (int i = 0; i < 5; ++i) {
            // Reads the charge before each flip and stops at a full one. Eight flips are the
            // limit, so a bulb that never fills cannot hang the solver.
            for (int flips = 0; flips < 8 && Picture(Nth("Charge", i) + "/Fill").Fill() < 1; ++flips)
                driver.Click(Part(Nth("Switch", i)));
        }
    }

    void Solve(MissionType type) {
        using enum MissionType;
        switch (type) {
            case CleanDishes: return Wipe(4);
            case CleanPoolBalls: return Wipe(6);
            case CleanManifolds: return Wipe(5);
            case FixTV: return TurnAerials();
            case FluffPillows: Each(30, [&](int) { driver.Click(Part("Swell/Pillow")); }); return;
            // The lever has to come first: wind does nothing while the chute is locked.
            case GarbageChute: Each(2, [&](int i) { Hold(i == 0 ? "Lever" : "BtnWind", kLeverSeconds); }); return;
            case MedicalReport: TapFields(5); return;
            case OrganizeBoxes:
                Each(4, [&](int i) { driver.Drag(At(Nth("Boxes/Box", i)), At(Nth("Shelf", i))); });
                return;
            case ReactorStatusCheck: TapFields(6); return;
            case RecalculateTrajectory: return FitChips();
            case ShowerDrain:
                // 300 units carry a clog well clear of the puddle, wherever in it the clog lay.
                Each(5, [&](int i) { driver.Drag(At(Nth("Garbage", i)), At(Nth("Garbage", i)) + Units({300, 0})); });
                return;
            case TempMeter: return SetTemperature();
            case WaterCoolerRepair: return PlugIn();
            case SubmitDailyReport:
                if (TapFields(8)) driver.Click(Part("BtnSubmit"));
                return;
            case TestAirLockDoor: Each(3, [&](int i) { Hold(Nth("Lever", i), kLeverSeconds); }); return;
            // The lever sinks back between holds, so the second has to follow the first directly
            // for the halves to add up.
            case FixResetEnginePower: Each(2, [&](int) { Hold("Lever", kLeverSeconds / 2); }); return;
            case FixLights: return LightBulbs();
            default:
                // Sabotage tasks without a case of their own share the keypad; what is left is
                // treated as three fires to spray.
                if (IsSabotageTask(type)) return KeyInCode();
                Each(3, [&](int i) { driver.Drag(At("Extinguisher"), At(Nth("Fire", i))); });
        }
    }
};

} // namespace

void SolveSpaceshipPanel(Driver& driver, MissionType type, const std::function<bool()>& halfWay) {
    Hands{{driver, halfWay}}.Solve(type);
}
