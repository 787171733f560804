#pragma once

#include <functional>
#include <string>

#include "core/kit/Node.h"
#include "engine/audio/AudioSource.h"

// Small parts that many machines have.

/// A sound that runs for as long as its object is shown.
inline constexpr engine::AudioOptions kWhileShown{.loop = true, .playOnEnable = true};

/// A liquid or a meter: a picture that fills from below.
Ref<Image> BuildLevel(Node parent, std::string name, std::string_view sprite, Vec2 at, float level = 0);

/// Writes a number on a key's cap.
void LabelKey(Node key, int number, float size);

/// Three keys to a row, with 0 under the 8.
struct Keypad {
    /// The cells on either side of the 0.
    static constexpr int kLeftOfZero = 9, kRightOfZero = 11;

    Vec2 topLeft;

    Place Cell(int cell) const;
    /// The keys "Key0" to "Key9".
    void Build(Node machine, std::string_view sprite, Ref<Component> owner, std::function<void(int digit)> press) const;
};

/// The local player's colours, for a figure on a screen.
engine::Material LocalPlumage();
