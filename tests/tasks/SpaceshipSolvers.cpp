#include "tasks/SpaceshipSolvers.h"

#include <fmt/core.h>

#include "engine/widgets/Canvas.h"

using engine::Vec2;

namespace {

struct Hands {
    Driver& driver;
    const std::function<bool()>& halfWay;

    static std::string Nth(std::string_view name, int index) { return fmt::format("{}{}", name, index); }
    static Driver::Object Part(std::string_view name) { return Driver::FindShown(fmt::format("Machine/{}", name)); }
    static Vec2 At(std::string_view name) { return Driver::PointOf(*Part(name)); }
    static Vec2 Units(Vec2 offset) { return offset * engine::Canvas::ScaleFactor(); }

    void Wipe() {
        for (int stain = 0; Part(Nth("Stain", stain)); ++stain) {
            if (stain == 2 && !halfWay()) return;
            driver.Press(At("Cloth"));
            for (int stroke = 0; stroke < 3; ++stroke) {
                driver.Move(At(Nth("Stain", stain)));
                driver.Move(At(Nth("Stain", stain)) + Units({56, 0}));
            }
            driver.Release();
        }
    }

    void KeyInCode() {
        for (int typed = 0; const char digit : Driver::TextOf("Machine/Code")) {
            if (typed++ == 2 && !halfWay()) return;
            driver.Click(fmt::format("Machine/Key{}", digit));
        }
    }
};

} // namespace

void SolveSpaceshipPanel(Driver& driver, MissionType type, const std::function<bool()>& halfWay) {
    Hands hands{driver, halfWay};
    if (IsSabotageTask(type)) return hands.KeyInCode();
    hands.Wipe();
}
