/*
 * Builds tracks and hands out weak handles to them. Start gives the runner a track whose begin
 * reads the starting value when it is first shown; the chained methods then edit that track
 * through Change and return the same handle. Then, With, Wait and Call put steps into a sequence,
 * at a start time worked out from what it already holds.
 */
#include "engine/tween/Tween.h"

#include "engine/Runtime.h"
#include "engine/base/Strings.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

TweenRunner& Runner() {
    return Runtime::Current().Tweens();
}

/// Changes one axis and leaves the other to whoever else sets it.
template <auto kGet, void (SceneObject::*kSet)(Vec2)>
Tween AlongAxis(const Ref<SceneObject>& object, int axis, float to, float seconds) {
    const auto get = [axis](SceneObject& moved) { return (moved.*kGet)()[axis]; };
    const auto set = [axis](SceneObject& moved, float value) {
        Vec2 vector = (moved.*kGet)();
        vector[axis] = value;
        (moved.*kSet)(vector);
    };
    return Tween::Property(object, get, set, to, seconds);
}

constexpr auto MoveAlong = AlongAxis<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>;
constexpr auto ScaleAlong = AlongAxis<&SceneObject::LocalScale, &SceneObject::SetLocalScale>;

/// The length of the markup tag that `text` begins with, or 0.
size_t TagLength(std::u32string_view text) {
    // For "<color=#f00>Hi" this gives 12. A tag without its closing bracket gives 0 and is typed
    // as plain characters.
    for (const std::u32string_view start : {U"<b>", U"</b>", U"<i>", U"</i>", U"<color=", U"</color>"}) {
        if (text.starts_with(start) && text.find(U'>') != text.npos) return text.find(U'>') + 1;
    }
    return 0;
}

} // namespace

Tween Tween::Start(Target target, float seconds, std::function<Show()> begin) {
    Tween tween;
    tween.track_ = Runner().Add({.target = *target, .duration = std::max(seconds, 0.0f), .begin = std::move(begin)});
    return tween;
}

template <class F>
Tween Tween::Change(F change) const {
    if (const auto track = track_.lock()) change(*track);
    return *this;
}

Tween Tween::Move(Ref<SceneObject> object, Vec2 to, float seconds) {
    return Property(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween Tween::MoveLocal(Ref<SceneObject> object, Vec2 to, float seconds) {
    return Property(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween Tween::MoveLocalX(Ref<SceneObject> object, float to, float seconds) {
    return MoveAlong(object, kX, to, seconds);
}

Tween Tween::MoveLocalY(Ref<SceneObject> object, float to, float seconds) {
    return MoveAlong(object, kY, to, seconds);
}

Tween Tween::Scale(Ref<SceneObject> object, Vec2 to, float seconds) {
    const auto set = [](SceneObject& scaled, Vec2 scale) { scaled.SetLocalScale(scale); };
    return Property(object, &SceneObject::LocalScale, set, to, seconds);
}

Tween Tween::ScaleX(Ref<SceneObject> object, float to, float seconds) {
    return ScaleAlong(object, kX, to, seconds);
}

Tween Tween::ScaleY(Ref<SceneObject> object, float to, float seconds) {
    return ScaleAlong(object, kY, to, seconds);
}

Tween Tween::RotateBy(Ref<SceneObject> object, float degrees, float seconds) {
    return Start(object, seconds, [=]() -> Show {
        const float from = object->LocalAngle();
        // The angle is not wrapped: from 90, turning by 720 sets 450 halfway and 810 at the end.
        return [=](float t) { object->SetLocalAngle(from + degrees * t); };
    });
}

Tween Tween::Value(Target owner, float from, float to, float seconds, std::function<void(float)> set) {
    // std::lerp is exact at 1 and also goes beyond the range when an ease overshoots.
    return Start(owner, seconds, [=]() -> Show { return [=](float t) { set(std::lerp(from, to, t)); }; });
}

// Every tag is kept, even beyond the cut, so that the markup stays balanced.
std::string Tween::TypedPart(std::string_view text, float share) {
    // Cutting happens on whole code points, so no multi-byte character is split.
    const std::u32string whole = Decode(text);
    std::vector<std::u32string_view> pieces;
    for (std::u32string_view rest = whole; !rest.empty(); rest.remove_prefix(pieces.back().size())) {
        // A piece is one whole tag or one character, and the minimum of 1 keeps the loop moving.
        // The pieces are views into whole.
        pieces.push_back(rest.substr(0, std::max<size_t>(TagLength(rest), 1)));
    }
    const auto isCharacter = [](std::u32string_view piece) { return piece.size() == 1; };
    // For "<b>Hey</b>!" and a share of 0.5, two of the four characters are left to type, giving
    // "<b>He</b>".
    long left = std::lround(share * std::ranges::count_if(pieces, isCharacter));

    std::u32string typed;
    for (const auto piece : pieces) {
        if (!isCharacter(piece) || left-- > 0) typed += piece;
    }
    return Encode(typed);
}

Tween Tween::Sequence(Target owner) {
    return Start(owner, 0, nullptr);
}

Tween Tween::Then(Tween next) const {
    // A fade of 0.2 seconds, Wait(2) and Call start at 0, 0.2 and 2.2. If the track of next is
    // already gone, lock gives null and Insert ignores it.
    return Change([&](Track& track) { track.Insert(track.duration, next.track_.lock()); });
}

Tween Tween::With(Tween other) const {
    // Repeated calls share one start, as each adds a step at the start of the last one.
    return Change(
        [&](Track& track) { track.Insert(track.steps.empty() ? 0 : track.steps.back().start, other.track_.lock()); });
}

Tween Tween::Wait(float seconds) const {
    return Change([&](Track& track) {
        track.Insert(track.duration, std::make_shared<Track>(Track{.target = track.target, .duration = seconds}));
    });
}

Tween Tween::Call(Action action) const {
    return Change([&](Track& track) {
        track.Insert(track.duration, std::make_shared<Track>(Track{.target = track.target, .onComplete = action}));
    });
}

Tween Tween::Ease(engine::Ease ease) const {
    return Change([&](Track& track) { track.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
    // Set it before Then or With takes the tween: Insert reads the total length once, so a later
    // delay does not lengthen the sequence. The same goes for laps.
    return Change([&](Track& track) { track.delay = seconds; });
}

Tween Tween::Loop(int count) const {
    // 0 plays once, like 1, since Seek counts a lap after showing it; a negative count is endless.
    return Change([&](Track& track) { track.laps = count; });
}

Tween Tween::PingPong(int count) const {
    // An even count ends at the starting value, an odd one at the end value.
    return Loop(count).Change([](Track& track) { track.pingPong = true; });
}

Tween Tween::RealTime() const {
    return Change([](Track& track) { track.realTime = true; });
}

Tween Tween::OnComplete(Action action) const {
    return Change([&](Track& track) { track.onComplete = std::move(action); });
}

bool Tween::IsRunning() const {
    const auto track = track_.lock();
    return track && track->IsRunning();
}

void Tween::Kill() const {
    Change([](Track& track) { track.Kill(); });
}

void Tween::Complete() const {
    Change([](Track& track) { track.Complete(); });
}

void Tween::KillAll(Target target) {
    for (const auto& track : Runner().TracksOf(target)) track->Kill();
}

void Tween::CompleteAll(Target target) {
    // The list is a copy that owns its tracks, so a callback may start or kill tweens during the
    // loop.
    for (const auto& track : Runner().TracksOf(target)) track->Complete();
}

} // namespace engine
