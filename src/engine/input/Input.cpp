/*
 * Translates names and characters to keys, and answers what the pointer and keyboard do in this
 * frame. The answers are read from the current runtime's InputQueue and nothing here changes it,
 * so they hold until the queue is next changed. Presses and releases of the pointer are read off
 * the phase of the one touch.
 */
#include "engine/input/Input.h"

#include <cctype>

#include "engine/Runtime.h"
#include "engine/input/InputQueue.h"

namespace engine {
namespace {

// Names are in lower case because KeyNamed lowers its input before comparing. Several names may
// share a key.
constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"up", Key::Up},         {"down", Key::Down},       {"left", Key::Left},           {"right", Key::Right},
    {"space", Key::Space},   {"enter", Key::Enter},     {"return", Key::Enter},        {"keypad enter", Key::Enter},
    {"escape", Key::Escape}, {"delete", Key::Delete},   {"backspace", Key::Backspace}, {"home", Key::Home},
    {"end", Key::End},       {"control", Key::Control}, {"left ctrl", Key::Control},   {"right ctrl", Key::Control},
};

const InputQueue& Queue() {
    return Runtime::Current().Inputs();
}

bool TouchIs(TouchPhase phase) {
    return Input::FirstTouch() && Input::FirstTouch()->phase == phase;
}

} // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    std::string lower;
    // tolower is undefined for negative values, which a plain char may hold.
    for (const unsigned char letter : name) lower += static_cast<char>(std::tolower(letter));

    // Relies on the letters coming first in Key, in order: 'c' - 'a' is 2, which is Key::C.
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return static_cast<Key>(lower[0] - 'a');
    for (const auto& [known, key] : kKeyNames) {
        if (known == lower) return key;
    }
    return std::nullopt;
}

std::optional<Key> KeyTyping(char32_t character) {
    if (character == U' ') return Key::Space;
    if (character >= U'a' && character <= U'z') return static_cast<Key>(character - U'a');
    if (character >= U'A' && character <= U'Z') return static_cast<Key>(character - U'A');
    return std::nullopt;
}

bool TypesText(Key key) {
    // Also depends on the letters being the first enumerators.
    return key <= Key::Z || key == Key::Space;
}

std::optional<Touch> Input::FirstTouch() {
    return Queue().CurrentTouch();
}

Vec2 Input::PointerPosition() {
    return Queue().Pointer();
}

bool Input::IsPointerDown() {
    // The touch still exists in the frame of its release, so that frame is ruled out.
    return FirstTouch() && !WasPointerReleased();
}

bool Input::WasPointerPressed() {
    return TouchIs(TouchPhase::Began);
}

bool Input::WasPointerReleased() {
    return TouchIs(TouchPhase::Ended);
}

bool Input::IsKeyDown(Key key) {
    return Queue().IsDown(key);
}

bool Input::WasKeyPressed(Key key) {
    return Queue().WasPressed(key);
}

} // namespace engine
