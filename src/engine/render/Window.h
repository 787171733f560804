#pragma once

#include <string>

#include "engine/render/Pixels.h"

/// The process's one window and its graphics context. Until `Open` is called there is no window, and frames are
/// drawn off screen, which needs no display. Input events are left in SDL's queue.
namespace engine::Window {

inline constexpr PixelSize kDesignSize{1136, 640};

/// Opens a resizable window; call it before anything is drawn. Throws `std::runtime_error`, with one line for the
/// player, when there is no display or it cannot draw.
void Open(const std::string& title, PixelSize size);
/// For the end of the program: nothing can be drawn afterwards.
void Close();
bool IsOpen();

/// In pixels. Without a window, what `Resize` set, at first `kDesignSize`.
PixelSize Size();
void Resize(PixelSize size);

/// Makes the graphics context unless it exists. Throws `std::runtime_error` when it cannot.
void MakeContext();
bool HasContext();
/// Shows the frame that was drawn.
void Present();

} // namespace engine::Window
