#pragma once

namespace engine {

class Runtime;

/// Hands the window's waiting events to the runtime: input, a new size, minimising and closing.
void PumpWindowEvents(Runtime& runtime);

} // namespace engine
