#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Callback.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace engine {

struct Track;

/// A value that changes over time, or a sequence of such changes, and the handle that controls it.
///
///     Tween::Scale(dialog, 1, 0.25f).Ease(Ease::OutBack).OnComplete({this, &Shop::OnOpened});
///     Tween::Sequence(this).Then(Tween::Fade(tip, 1, 0.2f)).Wait(2).Call({this, &Tip::Hide});
///
/// A tween runs by itself, also on an inactive object, and ends silently with its target, which is the first argument.
/// It starts from the value that the target has when the tween's turn comes. The default ease is `OutQuad`. Dropping
/// the handle leaves it running, and the handle of an ended tween does nothing.
class Tween {
public:
    using Target = Ref<const Trackable>;
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Move(Ref<SceneObject> object, Vec2 to, float seconds);
    static Tween MoveLocal(Ref<SceneObject> object, Vec2 to, float seconds);
    static Tween MoveLocalX(Ref<SceneObject> object, float to, float seconds);
    static Tween MoveLocalY(Ref<SceneObject> object, float to, float seconds);
    static Tween Scale(Ref<SceneObject> object, Vec2 to, float seconds);
    static Tween Scale(Ref<SceneObject> object, float to, float seconds) { return Scale(object, {to, to}, seconds); }
    static Tween ScaleX(Ref<SceneObject> object, float to, float seconds);
    static Tween ScaleY(Ref<SceneObject> object, float to, float seconds);
    static Tween RotateBy(Ref<SceneObject> object, float degrees, float seconds);

    /// Anything with `Alpha` and `SetAlpha`, or with `GetColor` and `SetColor`.
    template <class T>
    static Tween Fade(const Ref<T>& target, float alpha, float seconds);
    template <class T>
    static Tween Tint(const Ref<T>& target, Color to, float seconds) {
        return Property(target, &T::GetColor, &T::SetColor, to, seconds);
    }
    template <class T>
    static Tween Fill(const Ref<T>& target, float to, float seconds) {
        return Property(target, &T::Fill, &T::SetFill, to, seconds);
    }
    template <class T>
    static Tween Volume(const Ref<T>& target, float to, float seconds) {
        return Property(target, &T::Volume, &T::SetVolume, to, seconds);
    }
    /// Types `text` out evenly, from nothing. Markup takes no time and is never cut.
    template <class T>
    static Tween Type(const Ref<T>& target, std::string text, float seconds) {
        const auto show = [=](float t) { target->SetText(TypedPart(text, t)); };
        return Value(target, 0, 1, seconds, show).Ease(engine::Ease::Linear);
    }

    /// Any number, vector or colour of `target`. `get` and `set` are its members, or functions that take it first.
    template <class T, class Get, class Set>
    static Tween Property(const Ref<T>& target, Get get, Set set, std::remove_cvref_t<std::invoke_result_t<Get, T&>> to,
                          float seconds);
    /// Gives `set` the numbers from `from` to `to`, while `owner` lives.
    static Tween Value(Target owner, float from, float to, float seconds, std::function<void(float)> set);

    /// An empty sequence, to be filled at once. It keeps the time for the tweens that it is given.
    static Tween Sequence(Target owner);
    Tween Then(Tween next) const;
    /// Starts together with the step before.
    Tween With(Tween other) const;
    Tween Wait(float seconds) const;
    Tween Call(Action action) const;

    Tween Ease(engine::Ease ease) const;
    Tween Delay(float seconds) const;
    /// Plays `count` times in all, each time from the start.
    Tween Loop(int count = kForever) const;
    /// Plays `count` times in all, forth and back in turn. Not for sequences.
    Tween PingPong(int count = kForever) const;
    /// Ignores the time scale.
    Tween RealTime() const;
    Tween OnComplete(Action action) const;

    bool IsRunning() const;
    /// Stops where it is, without callbacks.
    void Kill() const;
    /// Jumps to the end, running the callbacks on the way. An endless tween is killed.
    void Complete() const;
    /// The tweens of exactly this target: those of an object do not include those of its components.
    static void KillAll(Target target);
    static void CompleteAll(Target target);

private:
    /// Shows the value at a progress of 0 to 1, or a little beyond.
    using Show = std::function<void(float)>;

    static Tween Start(Target target, float seconds, std::function<Show()> begin);
    static std::string TypedPart(std::string_view text, float share);
    template <class F>
    Tween Change(F change) const;

    std::weak_ptr<Track> track_;
};

template <class T>
Tween Tween::Fade(const Ref<T>& target, float alpha, float seconds) {
    if constexpr (requires { target->SetAlpha(target->Alpha()); }) {
        return Property(target, &T::Alpha, &T::SetAlpha, alpha, seconds);
    } else {
        const auto get = [](T& faded) { return faded.GetColor().a; };
        const auto set = [](T& faded, float value) { faded.SetColor(faded.GetColor().WithAlpha(value)); };
        return Property(target, get, set, alpha, seconds);
    }
}

template <class T, class Get, class Set>
Tween Tween::Property(const Ref<T>& target, Get get, Set set, std::remove_cvref_t<std::invoke_result_t<Get, T&>> to,
                      float seconds) {
    return Start(*target, seconds, [=]() -> Show {
        const auto from = std::invoke(get, *target);
        return [=](float t) { std::invoke(set, *target, t == 1 ? to : from + (to - from) * t); };
    });
}

} // namespace engine
