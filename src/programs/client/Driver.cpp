/*
 * Plays the game by queueing input events and letting frames pass until the queue is empty.
 * Objects are looked up by name among those shown, and a click first searches for a point where
 * the hit test leads to the wanted object. Time moves only through `step_`, which `RunUntil` and
 * `StepUntilDealt` call, so waiting and input both drive the game forward on the caller's thread.
 * Input calls return once their events have been taken from the queue.
 */
#include "programs/client/Driver.h"

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/UiSystem.h"

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

std::vector<Driver::Object> AllShown(std::string_view name) {
    auto found = Scenes::FindAll(name);
    std::erase_if(found, [](const auto& object) { return !Driver::IsShown(*object); });
    return found;
}

/// The middle first, then around it, since a control may be partly covered.
std::vector<Vec2> PointsOn(const SceneObject& object) {
    std::vector<Vec2> points{Driver::PointOf(object)};
    const auto frame = object.Get<UiRect>();
    if (!frame) return points;
    // Offsets are fractions of the widget's size. For one of 100 by 40 they are 0 or 35 pixels
    // sideways and 0 or 14 up or down, which keeps the points clear of the edges.
    for (const float x : {0.0f, -0.35f, 0.35f}) {
        for (const float y : {0.0f, -0.35f, 0.35f})
            points.push_back(points.front() + frame->ScreenBounds().Size() * Vec2{x, y});
    }
    return points;
}

struct Aim {
    std::optional<Vec2> point;
    std::string obstacle;
};

// Looks for the first point where a press would reach something related to the object. If there is
// none, the obstacle tells why.
Aim AimAt(const SceneObject& object) {
    Aim aim;
    for (const Vec2& point : PointsOn(object)) {
        const auto hit = UiSystem::Current().HitTest(point);
        const auto receiver = PointerRouter::PressReceiver(hit);
        // The receiver may lie on either side: a button inside the named panel, or the button
        // around a named label.
        if (receiver && (receiver->IsUnder(object) || object.IsUnder(*receiver))) {
            if (receiver->Get<PointerTarget>()->IsInteractable()) return {point};
            // A disabled receiver ends the search, since the object has been reached and trying
            // further points is pointless.
            return {.obstacle = "is disabled"};
        }
        // Keeps the reason found at the first point, the middle, rather than one from a later
        // point.
        if (!aim.obstacle.empty()) continue;
        aim.obstacle = hit && !hit->IsUnder(object) ? "is behind " + hit->Path() : "takes no clicks";
    }
    return aim;
}

} // namespace

void Driver::Run(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the time, so one that comes true in the last frame still
    // counts, and with 0 seconds it is tested once without a frame passing.
    for (const double end = Time::RealNow() + seconds - Time::kTolerance; !condition(); step_()) {
        if (Time::RealNow() >= end) return false;
    }
    return true;
}

Driver::Object Driver::Wait(std::string_view name, double seconds) {
    Object found;
    if (RunUntil([&] { return static_cast<bool>(found = FindShown(name)); }, seconds)) return found;
    throw std::runtime_error(fmt::format("{} was not shown within {} s", name, seconds));
}

Driver::Object Driver::FindShown(std::string_view name) {
    const auto all = AllShown(name);
    return all.empty() ? nullptr : all.front();
}

bool Driver::IsShown(const SceneObject& object) {
    const auto canvas = object.Get<Canvas>();
    if (!object.IsActiveInHierarchy() || (canvas && !canvas->IsEnabled())) return false;
    // The parents are walked because a disabled canvas hides all that is under it, while the
    // objects there may still be active.
    return !object.Parent() || IsShown(*object.Parent());
}

std::string Driver::TextOf(std::string_view name) {
    const Object object = FindShown(name);
    if (!object) throw std::runtime_error(fmt::format("{} is not shown", name));
    std::string texts;
    for (const auto& label : object->GetAllInChildren<Label>()) {
        // The line break goes before every text but the first, so none trails. A shown object
        // without any text gives an empty string.
        if (label->IsRunning() && !label->Text().empty()) texts += (texts.empty() ? "" : "\n") + label->Text();
    }
    return texts;
}

Vec2 Driver::PointOf(const SceneObject& object) {
    if (const auto frame = object.Get<UiRect>()) return frame->ScreenBounds().Centre();
    // Without a main camera the world position is returned unchanged.
    return Camera::Main() ? Camera::Main()->WorldToScreen(object.Position()) : object.Position();
}

void Driver::Click(std::string_view name) {
    const auto all = AllShown(name);
    if (all.empty()) throw std::runtime_error(fmt::format("{} is not shown", name));
    const auto reachable =
        std::ranges::find_if(all, [](const Object& object) { return AimAt(*object).point.has_value(); });
    // Several shown objects may share the name; the first that can be clicked wins. If none can,
    // the last is passed on so that the other overload throws its reason.
    Click(reachable == all.end() ? all.back() : *reachable);
}

void Driver::Click(const Object& object) {
    // Tested again because a caller may hold an object that has been hidden since it was found.
    const Aim aim = IsShown(*object) ? AimAt(*object) : Aim{.obstacle = "is not shown"};
    if (!aim.point) throw std::runtime_error(fmt::format("{} {}", object->Path(), aim.obstacle));
    Press(*aim.point);
    Release();
}

void Driver::Press(Vec2 point) {
    // The press carries no point of its own, so the pointer has to be moved first. Pushing the
    // move without a step keeps the two next to each other in the queue.
    Runtime::Current().Inputs().Push({Kind::Move, point});
    Send({Kind::Press});
}

void Driver::Move(Vec2 point) {
    Send({Kind::Move, point});
}

void Driver::Release() {
    Send({Kind::Release});
}

void Driver::Drag(Vec2 from, Vec2 to) {
    constexpr float kStepPixels = 16;
    Press(from);
    while (from != to) Move(from = MoveTowards(from, to, kStepPixels));
    Release();
}

void Driver::SetKey(Key key, bool down) {
    Send({.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = key});
}

void Driver::Type(std::string_view text) {
    // The focus is checked once, before anything is queued.
    if (!UiSystem::Current().Focus()) throw std::runtime_error("No field has the focus");
    // As a keyboard sends it: a key's press, its text, its release. What no key of ours types comes as text alone,
    // as from an input method or a paste.
    InputQueue& queue = Runtime::Current().Inputs();
    std::u32string untyped;
    const auto flush = [&] {
        if (!untyped.empty()) queue.Push({.kind = Kind::Text, .text = Encode(std::exchange(untyped, {}))});
    };
    for (const char32_t character : Decode(text)) {
        const auto key = KeyTyping(character);
        if (!key) {
            untyped += character;
            continue;
        }
        // Pending text must go ahead of the next key or the characters would change order. "a漢字b"
        // becomes three events for a, one text event with 漢字, and three for b.
        flush();
        queue.Push({.kind = Kind::KeyDown, .key = *key});
        queue.Push({.kind = Kind::Text, .text = Encode(std::u32string(1, character))});
        queue.Push({.kind = Kind::KeyUp, .key = *key});
    }
    flush();
    StepUntilDealt();
}

void Driver::Shot(const std::string& file) {
    Renderer::Get().Capture().SavePng(file);
}

void Driver::Send(InputEvent event) {
    Runtime::Current().Inputs().Push(std::move(event));
    StepUntilDealt();
}

void Driver::StepUntilDealt() {
    while (!Runtime::Current().Inputs().IsEmpty()) step_();
}
