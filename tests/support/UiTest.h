#pragma once

#include "core/kit/Node.h"
#include "core/screens/UIManager.h"
#include "programs/client/Driver.h"
#include "support/RuntimeTest.h"

/// A few screens on a UI root of their own, played through their real controls. For the whole game see `PlayTest`.
class UiTest : public RuntimeTest {
protected:
    /// Builds a UI root with whatever `build` puts on it, and lets it start.
    void BuildUi(const std::function<void(Node ui)>& build) {
        engine::Instantiate([&] {
            const Node ui = Node::Canvas("UIRoot");
            ui.Add<UIManager>();
            build(ui);
        });
        Step();
    }

    Driver driver{[this] { Step(); }};
};
