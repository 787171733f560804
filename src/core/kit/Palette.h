#pragma once

#include "engine/base/Color.h"

/// The colours of docs/art.md, for what code tints and writes.
namespace Palette {

using engine::Color;

inline constexpr Color Ink = Color::Hex(0x2b2340);
inline constexpr Color Night = Color::Hex(0x39346b);
inline constexpr Color Cream = Color::Hex(0xfff4dc);
inline constexpr Color Steel = Color::Hex(0x9aa7c2);
inline constexpr Color Wood = Color::Hex(0xc58a55);
inline constexpr Color Coral = Color::Hex(0xf2635f);
inline constexpr Color Amber = Color::Hex(0xff9f3d);
inline constexpr Color Sun = Color::Hex(0xffd447);
inline constexpr Color Leaf = Color::Hex(0x6cc551);
inline constexpr Color Teal = Color::Hex(0x35bfb0);
inline constexpr Color Sky = Color::Hex(0x54aef2);
inline constexpr Color Plum = Color::Hex(0xa273e0);
inline constexpr Color Rose = Color::Hex(0xf78fb8);

/// Hints and small print on a light panel.
inline constexpr Color Faded = Color::Hex(0x7d7396);
/// Behind the HUD's panels and hints, which lie over the world: opaque, so that no name in the world shows through.
inline constexpr Color Plate = Ink;
/// Dims what lies behind a dialog.
inline constexpr Color Dusk = Color::Hex(0x17132b, 0.68f);

} // namespace Palette
