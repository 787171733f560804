#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/resources/Sprite.h"

namespace engine {

class SceneObject;

/// What plays in one state of an animator. Clips are shared, so their functions capture no objects: they are handed
/// the animator's.
struct AnimationClip {
    struct Event {
        /// From the clip's start; an event at its length fires as it ends.
        float seconds = 0;
        std::function<void(SceneObject&)> fire;
    };

    /// Shown, for equal times, by the object's sprite renderer or image.
    std::vector<SpritePtr> frames;
    float seconds = 0;
    bool loop = false;
    /// Sets any other property, in every frame; `progress` runs from 0 to 1.
    std::function<void(SceneObject&, float progress)> pose;
    std::vector<Event> events;

    /// The frames "<prefix>_0", "<prefix>_1" and so on.
    static AnimationClip Loop(std::string_view prefix, float framesPerSecond = 12);
    /// It rests on its last frame.
    static AnimationClip Once(std::string_view prefix, float framesPerSecond = 12);
    static AnimationClip Still(std::string_view sprite);

    /// The same frames, last to first.
    AnimationClip Reversed() const;
};

} // namespace engine
