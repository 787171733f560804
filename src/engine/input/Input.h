#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Up, Down, Left, Right, Space, Enter, Escape, Backspace, Delete, Home, End, Control,
};
// clang-format on

/// From a letter or an enumerator's name, in either case.
std::optional<Key> KeyNamed(std::string_view name);
/// The key that a keyboard presses to type the character, when it is one of ours.
std::optional<Key> KeyTyping(char32_t character);
/// Whether a press of the key is followed by the text it types.
bool TypesText(Key key);

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// The mouse while its button is held, and in the frame that it is let go.
struct Touch {
    Vec2 position;
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;
};

/// This frame's input. Positions are screen pixels, y up.
namespace Input {

std::optional<Touch> FirstTouch();
Vec2 PointerPosition();
bool IsPointerDown();
bool WasPointerPressed();
bool WasPointerReleased();

bool IsKeyDown(Key key);
bool WasKeyPressed(Key key);

} // namespace Input
} // namespace engine
