#pragma once

#include "core/Prelude.h"
#include "engine/widgets/PointerTarget.h"

/// Shrinks the button on its object while that is held.
class UIButtonScale : public Component {
public:
    Vec2 clickDownScale{0.9f, 0.9f};
    Vec2 normalScale{1, 1};

private:
    void Awake() override {
        const auto button = Object().Get<PointerTarget>();
        button->onDown.Add(this, [this] { Object().SetLocalScale(clickDownScale); });
        button->onUp.Add(this, [this] { Object().SetLocalScale(normalScale); });
    }
};
