#pragma once

#include "engine/resources/Sprite.h"

namespace engine {

/// A component that shows one sprite, in the world or on a canvas. Animation frames go to it.
class SpriteHolder {
public:
    virtual void SetSprite(SpritePtr sprite) = 0;

protected:
    ~SpriteHolder() = default;
};

} // namespace engine
