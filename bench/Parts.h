#pragma once

#include <filesystem>

#include "Figures.h"
#include "engine/base/Math.h"

// The parts of the bench. Each runs in a process of its own, so that its memory and its graphics driver are its own.

/// A match of ten on a screen of that size: frames while walking, their draw calls and the worst of them, a layer,
/// the match scene's load and a tour of the rooms. `timeParts` times each part of a frame too, which slows it.
Figures MeasureMatch(engine::Vec2 screen, bool timeParts);
/// Memory after each of `count` matches played to their end screens and back to the lobby.
Figures MeasureMatches(int count);
/// Plays the game in real time with a window, as `quillmoor` does, and prints "lobby" once the lobby is drawn.
Figures ReachLobby();
/// A window that shows nothing.
Figures MeasureEmptyWindow();
/// `rooms` custom rooms of ten on one server on loopback, each player sending its position as the game does.
Figures MeasureRelay(int rooms);
/// An honest player's heartbeats while another address floods the server with logins, and then with invitations.
Figures MeasureFloods();
/// A real server in a process of its own under `attack` (slots, downloads, passwords, pushes or all) from many
/// addresses for `seconds` (0 for each attack's own; for slots, how often the crowd comes back), and what honest
/// players got meanwhile; `client` floods two real games in the lobby, a room and a match, and leaves shots of them in
/// `shots`.
Figures MeasureSiege(const std::string& attack, double seconds, const std::filesystem::path& shots);
/// `matches` seeded matches on each side, in each mode and map, of bots and one person who plays by a fixed policy.
Figures MeasureBots(int matches);
