#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/RandomGenerator.h"
#include "engine/scene/Signal.h"

namespace engine {

class Mailbox;

/// The running program, as the game sees it.
namespace Application {

/// Ends the program after this frame.
void Quit();
/// In pixels.
Vec2 ScreenSize();
/// A value of the installation's settings, or empty.
std::string Setting(std::string_view key);

/// Emitted first in every frame: the place to poll sockets.
Signal<>& OnPoll();
/// Take it on the main thread; post to it from any.
std::shared_ptr<Mailbox> MainMailbox();

} // namespace Application

/// The game's one generator: `Random().Range(0, 6)`.
RandomGenerator& Random();

} // namespace engine
