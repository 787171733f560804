/*
 * Plays a value or a sequence up to a given time. Seek works out the lap, ShowLapAt passes the
 * time to the steps or calls show, and the last lap ends with onComplete. Steps go through the
 * same Seek, with time counted from their own start.
 */
#include "engine/tween/Track.h"

#include "engine/scene/ErrorBoundary.h"
#include "engine/time/Time.h"

namespace engine {

void Track::Insert(double start, std::shared_ptr<Track> step) {
    if (begin) throw std::logic_error("Only a sequence takes steps");
    if (!step) return;
    step->inSequence = true;
    duration = std::max(duration, start + step->TotalDuration());
    steps.push_back({start, std::move(step)});
}

// Any value shown and any callback may end this track or destroy its target, hence the repeated checks.
void Track::Seek(double time) {
    if (time + Time::kTolerance < delay) return;
    while (IsRunning()) {
        // Three laps of 0.8 after a delay of 0.5: a jump to 2.5 finishes two and shows the third
        // at 0.4.
        const double inLap = time - delay - lapsDone * duration;
        const bool lapOver = inLap + Time::kTolerance >= duration;
        ShowLapAt(lapOver ? duration : inLap);
        if (!lapOver || !IsRunning()) return;

        if (!IsEndless() && lapsDone + 1 >= laps) {
            finished = true;
            Guard("a tween's callback", onComplete);
            return;
        }
        // An endless lap without length would keep this loop going for ever.
        if (duration <= 0 && IsEndless()) return;
        ++lapsDone;
        RewindSteps();
    }
}

void Track::ShowLapAt(double time) {
    for (size_t i = 0; i < steps.size() && IsRunning(); ++i) steps[i].track->Seek(time - steps[i].start);
    if (!begin) return;

    const float t = duration > 0 ? static_cast<float>(time / duration) : 1;
    const bool backwards = pingPong && lapsDone % 2 == 1;
    const bool shown = Guard("a tween", [&] {
        // show survives RewindSteps, so later laps start from the value first read.
        if (!show) show = begin();
        show(Eased(ease, backwards ? 1 - t : t));
    });
    if (!shown) Kill();
}

void Track::RewindSteps() {
    for (const Step& step : steps) {
        step.track->finished = false;
        step.track->lapsDone = 0;
        step.track->RewindSteps();
    }
}

void Track::Complete() {
    if (IsEndless()) return Kill();
    Seek(TotalDuration());
}

void Track::Kill() {
    killed = true;
    for (const Step& step : steps) step.track->Kill();
}

} // namespace engine
