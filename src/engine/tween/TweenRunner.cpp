/*
 * Keeps each new track with its start on both clocks and seeks it once a pass to the time gone by
 * since. A track put into a sequence is skipped and then dropped, as the sequence owns it and
 * plays it from then on.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/time/Time.h"

namespace engine {
namespace {

void Collect(const std::shared_ptr<Track>& track, const Ref<const Trackable>& target,
             std::vector<std::shared_ptr<Track>>& found) {
    if (!track->IsRunning()) return;
    // A match is not searched further, since killing or completing a sequence reaches its steps
    // too.
    if (track->target == target) return found.push_back(track);
    for (const Track::Step& step : track->steps) Collect(step.track, target, found);
}

} // namespace

std::weak_ptr<Track> TweenRunner::Add(Track track) {
    playing_.push_back({std::make_shared<Track>(std::move(track)), Time::Now(), Time::RealNow()});
    return playing_.back().track;
}

std::vector<std::shared_ptr<Track>> TweenRunner::TracksOf(const Ref<const Trackable>& target) const {
    std::vector<std::shared_ptr<Track>> found;
    for (const Playing& each : playing_) {
        if (!each.track->inSequence) Collect(each.track, target, found);
    }
    return found;
}

void TweenRunner::Run() {
    // A tween that a callback starts waits for the next frame.
    for (size_t i = 0, count = playing_.size(); i < count; ++i) {
        // Copied, as a callback may add tweens and so move the list's elements.
        const auto [track, start, realStart] = playing_[i];
        if (!track->inSequence) track->Seek(track->realTime ? Time::RealNow() - realStart : Time::Now() - start);
    }
    std::erase_if(playing_, [](const Playing& each) { return each.track->inSequence || !each.track->IsRunning(); });
}

} // namespace engine
