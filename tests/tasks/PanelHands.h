/*
 * Gives solvers a common way to find the parts of the open machine by name, read them and work
 * them through the driver.
 */
#pragma once

#include <functional>

#include <fmt/core.h>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "programs/client/Driver.h"

/// What a person can see of the open machine, and do to it.
struct PanelHands {
    using Vec2 = engine::Vec2;

    // Both members are references, so the driver and the function must outlive this object.
    Driver& driver;
    const std::function<bool()>& halfWay;

    static std::string Nth(std::string_view name, int index) { return fmt::format("{}{}", name, index); }
    static bool IsOpen() { return static_cast<bool>(Driver::FindShown("Machine")); }
    static Driver::Object Part(std::string_view name) { return Driver::FindShown(fmt::format("Machine/{}", name)); }
    // The part must be shown; ask `Part` first where it may have gone.
    static Vec2 At(std::string_view name) { return Driver::PointOf(*Part(name)); }
    static engine::Image& Picture(std::string_view name) { return *Part(name)->Get<engine::Image>(); }
    static int Number(std::string_view name) { return std::stoi(Driver::TextOf(fmt::format("Machine/{}", name))); }
    // Turns canvas units into screen pixels: at a scale of 1.5, {0, 80} becomes {0, 120}.
    static Vec2 Units(Vec2 offset) { return offset * engine::Canvas::ScaleFactor(); }

    /// Does `count` things, with the half-way question before the second.
    bool Each(int count, const std::function<void(int)>& act) {
        // The question falls after the first act, so a `count` of 1 never asks it.
        for (int i = 0; i < count; ++i) {
            if (i == 1 && !halfWay()) return false;
            act(i);
        }
        return true;
    }

    void Hold(std::string_view name, double seconds) {
        driver.Press(At(name));
        driver.Run(seconds);
        driver.Release();
    }
};
