#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Track.h"

namespace engine {

/// Plays the tweens, once a frame, in the order they were started.
class TweenRunner {
public:
    std::weak_ptr<Track> Add(Track track);
    /// Those inside sequences too.
    std::vector<std::shared_ptr<Track>> TracksOf(const Ref<const Trackable>& target) const;
    void Run();

private:
    struct Playing {
        std::shared_ptr<Track> track;
        double start;
        double realStart;
    };

    std::vector<Playing> playing_;
};

} // namespace engine
