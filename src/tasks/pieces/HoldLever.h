#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/resources/Sprite.h"

/// A lever that sinks while it is pressed and rises again when it is not, until it locks at the bottom.
class HoldLever : public Component {
public:
    void Reset();
    void Press();
    void Release() { isTouch = false; }
    bool IsLocked() const { return locked_; }

    Ref<Image> PowerOFImg;
    std::vector<engine::SpritePtr> PowerOFSprs;
    Signal<> locked;

private:
    void Update() override;
    void ShowFrame();

    float touchTime = 0;
    bool isTouch = false;
    bool locked_ = false;
};

/// The lever's picture. Its panel passes the pointer on.
Ref<HoldLever> BuildHoldLever(Node machine, std::string name, Vec2 at);
