/*
 * Solves one step of an open planet panel with the pointer, going by what the panel shows.
 * `SolvePlanetPanel` builds a `Hands` and its `Solve` picks the routine by task number, passing
 * numbers without a routine here on to the other solvers. Most routines do part of the work, ask
 * `halfWay`, and stop if it answers false. They look at lamps, readings and positions again as
 * they go, because a panel may already hold earlier work and closes once it is solved.
 */
#include "tasks/PlanetSolvers.h"

#include "core/kit/Palette.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Button.h"
#include "tasks/PanelHands.h"
#include "tasks/SpaceshipSolvers.h"

namespace {

// Adds no fields to `PanelHands`, so `Hands{{driver, halfWay}}` fills the base directly.
struct Hands : PanelHands {
    static bool IsGreen(std::string_view name) { return Picture(name).GetColor() == Palette::Leaf; }

    void LevelEngine() {
        const auto swing = [&](float rise) {
            // Aims 186 units to the left of the pivot. A rise of 22 gives atan(22 / 186), about
            // 6.7 degrees, which leaves work to do; -12 ends about 3.7 degrees on the other side
            // of level.
            driver.Drag(At("Lever/Handle"), Part("Lever")->Position() + Units({-186, rise}));
        };
        swing(22); // Nearly 7 degrees.
        if (halfWay()) swing(-12);
    }

    void FlyRoute() {
        Each(4, [&](int leg) {
            // Leaves out a leg flown earlier; the `return` ends only this leg's turn.
            if (IsGreen(Nth("Leg", leg))) return;
            const Vec2 from = At("Shuttle"), to = At(Nth("Stop", leg + 1));
            // Aims a tenth past the stop: a leg of 200 pixels is dragged for 220.
            driver.Drag(from, to + (to - from) * 0.1f);
        });
    }

    void RaiseShields(int count, const std::function<bool(const std::string&)>& isOn) {
        // Clicked without looking at its state. Should that have been the wrong thing to do, the
        // loop below puts it right, since it judges every shield by its picture.
        driver.Click(Part("Shield1"));
        if (!halfWay()) return;
        for (int i = count - 1; i >= 0 && IsOpen(); --i) {
            if (!isOn(Nth("Shield", i))) driver.Click(Part(Nth("Shield", i)));
        }
    }

    void SetTemperature() {
        // The first click goes the wrong way on purpose, so that a gap of one is not closed before
        // `halfWay` is asked. With a reading of 20 and a target of 23 it lowers to 19, and the gap
        // measured afterwards calls for 4 raises.
        driver.Click(Part(Number("Reading") < Number("Target") ? "BtnLower" : "BtnRaise"));
        if (!halfWay()) return;
        const int gap = Number("Target") - Number("Reading");
        for (int i = 0; i < std::abs(gap); ++i) driver.Click(Part(gap > 0 ? "BtnRaise" : "BtnLower"));
    }

    void ScanPass() {
        driver.Click(Part("BtnBegin"));
        driver.Run(0.3);
        driver.Drag(At("Card"), At("Slot")); // Face up, it does not move.
        if (!halfWay()) return;
        driver.Click(Part("BtnFlip"));
        driver.Drag(At("Card"), At("Detection")); // It springs back.
        driver.Drag(At("Card"), At("Slot"));
    }

    void FillCanisters() {
        // Takes the shelf's last child as the canister to handle and looks it up at each call,
        // because it has moved to the dock by the time it is tapped.
        const auto newest = [] { return Driver::PointOf(*Part("Shelf")->Children().back()); };
        for (int round = 0; round < 2; ++round) {
            driver.Run(0.6);
            driver.Drag(newest(), At("Shelf/Dock"));
            driver.Run(1);
            // Asked in the first round only, to keep to a single question per step.
            if (round == 0 && !halfWay()) return;
            driver.Run(1.1);
            Tap(newest());
        }
    }

    void CentreWheel() {
        driver.Drag(At("Wheel"), At("Scope") + Units({0, -25}));
        if (halfWay()) driver.Drag(At("Wheel"), At("Scope"));
    }

    void SearchSky() {
        const auto sights = engine::Resources::LoadFrames("tasks/planet/telescope/sight");
        // The place of the wanted picture among the loaded frames is also the number of the sight
        // in the sky.
        const auto wanted = static_cast<int>(std::ranges::find(sights, Picture("Wanted").GetSprite()) - sights.begin());
        const Vec2 reticle = At("Reticle");
        driver.Press(reticle);
        driver.Move(reticle + Units({20, 0}));
        // Drags the sky by the vector from the sight to the reticle: a sight 300 to the right
        // needs the pointer 300 to the left. The sight is read after the first small move, so any
        // shift that move caused is included.
        driver.Move(reticle + Units({20, 0}) + reticle - At(Nth("Eyepiece/Sky/Sight", wanted)));
        driver.Run(0.5);
        if (halfWay()) driver.Run(1.1);
        driver.Release();
    }

    void HoldTwice(std::string_view name, double first, double second) {
        Hold(name, first);
        if (halfWay() && IsOpen()) Hold(name, second);
    }

    /// The digits of one replay, until the keys come alive.
    std::vector<int> WatchKeys() {
        std::vector<int> digits;
        driver.RunUntil([&] {
            for (int digit = 0; digit < 9; ++digit) {
                // A key stays lit over many polls, so its digit is noted only when it differs from
                // the last one noted.
                if (Part(Nth("Pad/Lit", digit)) && (digits.empty() || digits.back() != digit)) digits.push_back(digit);
            }
            return Part("Pad/Key0")->Get<engine::Button>()->IsInteractable();
        });
        return digits;
    }

    void RepeatKeys() {
        // Six rounds are an upper bound, and a missed showing uses up one of them. The question
        // comes in the third round, after its first key.
        for (int stage = 0; stage < 6 && IsOpen(); ++stage) {
            const auto digits = WatchKeys();
            if (digits.empty()) driver.Click(Part("Pad/Key0")); // It was missed: a guess brings another showing.
            for (size_t i = 0; i < digits.size(); ++i) {
                if (stage == 2 && i == 1 && !halfWay()) return;
                driver.Click(Part(Nth("Pad/Key", digits[i])));
            }
        }
    }

    void CountToTen() {
        Each(10, [&](int i) {
            if (!IsGreen(Nth("Keys/Key", i + 1))) driver.Click(Part(Nth("Keys/Key", i + 1)));
        });
    }

    void KeyInCode() {
        driver.Click(Part("BTN_NO"));
        const std::string code = std::to_string(Number("Code"));
        // `code[i] - '0'` turns a character into the key's number, so the code must have at least
        // five digits. BTN_YES is pressed only if `Each` reports that it went through.
        if (Each(5, [&](int i) { driver.Click(Part(Nth("Key", code[i] - '0'))); })) driver.Click(Part("BTN_YES"));
    }

    void ThrowBreakers() {
        if (!halfWay()) return;
        for (int i = 0; i < 5 && IsOpen(); ++i) {
            if (IsGreen(Nth("Lamp", i))) continue;
            driver.Click(Part(Nth("Switch", i) + "/Toggle"));
            // Gives the panel time to react before the next lamp is read.
            driver.Run(0.3);
        }
    }

    void TuneRadio() {
        const Vec2 hub = At("Dial");
        const auto rim = [&](int angle) {
            return hub + Units(engine::DirectionOf(static_cast<float>(90 + angle)) * 110.0f);
        };
        driver.Press(rim(-130));
        driver.Move(rim(-120));
        // The answer is kept instead of returning at once, so that the pointer is released in both
        // cases.
        const bool goesOn = halfWay();
        // Sweeps one degree per move, with 0 pointing up, until the panel closes at the right
        // station.
        for (int angle = -120; goesOn && angle <= 120 && IsOpen(); ++angle) driver.Move(rim(angle));
        driver.Release();
    }

    void Tap(Vec2 point) {
        driver.Press(point);
        driver.Release();
    }

    void Solve(MissionType type) {
        const auto hasDome = [](const std::string& hut) {
            return Picture(hut).GetSprite() == engine::Resources::LoadSprite("tasks/planet/shields/dome_1");
        };
        const auto pack = [&](int i) { driver.Drag(At(Nth("Pieces/Specimen", i)), At(Nth("Pieces/Slot", i))); };
        switch (static_cast<int>(type)) {
            case 15: return LevelEngine();
            case 16: return FlyRoute();
            case 17: return RaiseShields(8, IsGreen);
            case 18: return RaiseShields(6, hasDome);
            case 19: return SetTemperature();
            case 20: return ScanPass();
            case 21: Each(4, pack); return;
            case 22: return FillCanisters();
            case 23: return CentreWheel();
            case 24: return SearchSky();
            case 25: return HoldTwice("BtnPour", 1.2, 0.9);
            case 26: return HoldTwice("BtnPump", 1.5, 2.6);
            case 27: return HoldTwice("Lever", 0.2, 0.6);
            case 28: return RepeatKeys();
            case 29: return CountToTen();
            case 1000: return KeyInCode();
            case 1001: return ThrowBreakers();
            case 1002: return TuneRadio();
            // The function is chosen first and called through a pointer, where default arguments
            // do not apply, so `halfWay` is passed in full.
            default: return (IsCrewTask(type) ? SolvePlanetMachine : SolveSpaceshipPanel)(driver, type, halfWay);
        }
    }
};

} // namespace

void SolvePlanetPanel(Driver& driver, MissionType type, const std::function<bool()>& halfWay) {
    Hands{{driver, halfWay}}.Solve(type);
}
