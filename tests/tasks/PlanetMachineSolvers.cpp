/*
 * Plays the planet's machines through mouse gestures, as a person would. `Solve` picks the routine
 * by the task's number, and the routine reads what is on screen to decide where to press, drag or
 * wait. Where a routine asks `halfWay`, false makes it stop there and leave the task undone, with
 * the mouse released.
 */
#include <set>

#include "engine/scene/Scenes.h"
#include "tasks/PanelHands.h"
#include "tasks/PlanetSolvers.h"
#include "tasks/planet/maze/RepairClimate.h"

using namespace engine;

namespace {

struct Hands : PanelHands {
    /// Circles a part by `degrees`, anticlockwise.
    void Wind(std::string_view name, float degrees) {
        const Vec2 hub = At(name);
        driver.Press(hub + Units({0, 80}));
        // The pointer starts straight above the hub, at 90 degrees, and moves in steps of 10 with
        // the end included. For -110 that is 12 moves, from 90 down to -20.
        for (float done = 0; done <= std::abs(degrees); done += 10)
            driver.Move(hub + Units(80.0f * DirectionOf(90 + std::copysign(done, degrees))));
        driver.Release();
    }

    void WaitForTheEnd(double firstSeconds) {
        driver.Run(firstSeconds);
        if (halfWay()) driver.RunUntil([] { return !IsOpen(); }, 12);
    }

    void OpenValve() {
        Wind("Wheel", 400);
        WaitForTheEnd(1.5);
    }

    void OpenSafe() {
        // The key may already be in the lock, and then there is nothing to drag.
        if (Part("LooseKey")) driver.Drag(At("LooseKey"), At("Lock"));
        Wind("Lock/key", -110);
        if (IsOpen() && halfWay()) Wind("Lock/key", -110);
    }

    void Transfer() {
        driver.Click("BtnStart");
        WaitForTheEnd(3);
    }

    /// Extends `way` to the exit over the places that show as open.
    static bool FindWay(const RepairClimate& maze, std::vector<int>& way, std::set<int>& seen) {
        // The last grid is the exit. The search goes depth first, and `way` holds the path walked
        // so far.
        if (way.back() == GridClass::kCount - 1) return true;
        const GridClass here(way.back());
        for (const int next : here.nextGrids) {
            // The order matters: `kNone` must be ruled out before `next` serves as an index, and a
            // place is marked as seen only once it is known to be open.
            if (next == GridClass::kNone || !maze.whiteBlock[next]->IsActive() || !seen.insert(next).second) continue;
            way.push_back(next);
            if (FindWay(maze, way, seen)) return true;
            // A dead end leaves the path but stays in `seen`, so no place is tried twice and the
            // search ends.
            way.pop_back();
        }
        return false;
    }

    void ThreadMaze() {
        const auto maze = Scenes::FindOfType<RepairClimate>();
        std::vector<int> way{0};
        std::set<int> seen{0};
        FindWay(*maze, way, seen);
        driver.Press(At("Maze/Sun"));
        for (const int id : way) {
            // Asks before the exit is entered, since reaching it would finish the task. Leaving by
            // `break` still releases the mouse.
            if (id == way.back() && !halfWay()) break;
            driver.Move(Driver::PointOf(*maze->whiteBlock[id]));
        }
        driver.Release();
    }

    void StopDials() {
        Each(3, [&](int dial) {
            const auto isLit = [&] { return static_cast<bool>(Part(Nth("Contact", dial))); };
            // If the contact is lit already, the opening may be nearly over. Waiting for it to go
            // dark and light again puts the click at the start of an opening.
            if (!driver.RunUntil([&] { return !isLit(); }, 1)) return; // Stopped at an earlier opening.
            driver.RunUntil(isLit, 8);
            driver.Click(Nth("BtnStop", dial));
        });
    }

    void TendTree() {
        Each(4, [&](int i) {
            if (IsOpen()) driver.Drag(At(Nth("Slider", i) + "/Handle"), At(Nth("Mark", i)));
        });
    }

    void SwipeCard() {
        driver.Click("Card");
        driver.Run(0.6);
        if (!halfWay()) return;
        // Read after the click and the pause, as the card has moved by then.
        const Vec2 start = At("Card");
        driver.Press(start);
        // Small steps make a steady swipe: 63 moves, the last at 496 units.
        for (int x = 0; x <= 500; x += 8) driver.Move(start + Units({x, 0}));
        driver.Release();
    }

    void ClearWarnings() {
        Each(4, [&](int i) {
            while (Part(Nth("Warning", i))) driver.Click(Nth("Warning", i));
        });
    }

    void EmptyBin() {
        driver.Press(At("Lever/Handle"));
        driver.Move(At("Lever/Handle") - Units({0, 120}));
        // The lever is held down through the whole wait and let go afterwards, also when `halfWay`
        // says no.
        WaitForTheEnd(0.7);
        driver.Release();
    }

    void ShootRocks() {
        for (int shot = 0; shot < 200 && IsOpen(); ++shot) {
            // Rounds are counted even when no rock was in reach, so this comes after 12 rounds of
            // 0.35 seconds, not after 12 hits.
            if (shot == 12 && !halfWay()) return;
            for (const auto& rock : Scenes::FindAll("Sky/Rock")) {
                // Shoots at most one rock a round, within 150 units of the middle, and passes over
                // those further out.
                if (std::abs(rock->LocalPosition().x) > 150) continue;
                driver.Press(rock->Position());
                driver.Release();
                break;
            }
            driver.Run(0.35);
        }
    }

    void ClearLeaves() {
        Each(7, [&](int i) {
            // A leaf can slip away, so each gets up to three drags, and a leaf that has gone ends
            // the loop early.
            for (int attempt = 0; attempt < 3 && Part(Nth("Leaf", i)); ++attempt) {
                const Vec2 mouth = At("Mouth");
                driver.Press(At(Nth("Leaf", i)));
                // The pointer keeps jittering by one pixel at the mouth, so that every move
                // differs from the last while the leaf catches up.
                for (int frame = 0; frame < 300 && Part(Nth("Leaf", i)); ++frame)
                    driver.Move(mouth + Vec2(0, frame % 2));
                driver.Release();
            }
        });
    }

    void Solve(MissionType type) {
        switch (static_cast<int>(type)) {
            case 30: return OpenValve();
            case 31: return OpenSafe();
            case 32: return WaitForTheEnd(8.5);
            case 33: return Transfer();
            case 34: return ThreadMaze();
            case 35: return StopDials();
            case 36: return TendTree();
            case 37: return SwipeCard();
            case 38: return ClearWarnings();
            case 39: return EmptyBin();
            case 40: return ShootRocks();
            case 41: return ClearLeaves();
            default: throw std::invalid_argument("No such task");
        }
    }
};

} // namespace

void SolvePlanetMachine(Driver& driver, MissionType type, const std::function<bool()>& halfWay) {
    // The inner braces fill the `PanelHands` base. The temporary lives until `Solve` returns, so
    // its references stay valid throughout.
    Hands{{driver, halfWay}}.Solve(type);
}
