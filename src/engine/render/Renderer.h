#pragma once

#include <chrono>

#include "engine/render/Painter.h"
#include "engine/scene/Signal.h"

namespace engine {

class Camera;
class Drawable;

/// Draws a frame: the cameras, then the overlay. With a window the runtime has it do so in every step; without one,
/// frames are drawn only on demand, and until then no graphics context exists.
class Renderer {
public:
    static Renderer& Get();

    /// `Paint`, then `Submit`.
    void Render();
    /// Paints the frame: works out all that it draws, and gives the device nothing yet but the pictures and glyphs
    /// that it is the first to draw, so that a frame still being drawn may be finished meanwhile. Parts that are timed
    /// are given as each ends.
    void Paint();
    /// Gives the device the frame that was painted.
    void Submit();
    /// When there is a window: paints this frame, shows the one that the last call drew, then gives this one to the
    /// driver. A software driver fills a frame's pixels on threads of its own, so they do so while the game runs
    /// its next step and paints the frame after; the swap then waits only for what is left.
    void Present();
    /// Sets the driver to work on what was drawn so far, without waiting for it.
    static void StartDrawing();
    /// Draws a frame and reads it back.
    Pixels Capture();
    /// Loads now the pictures of all that the cameras may show, wherever it lies, with the mipmaps that they are drawn
    /// with, so that no frame to come stalls on them. A new scene does so before its first frame; the game also may,
    /// when it shows much at once. Nothing before the first frame, as there is no graphics device yet. The frame after
    /// also makes ready the shader programs of all that the cameras may show, and the driver's code for them.
    void Prepare();
    /// Of the last frame drawn.
    int DrawCalls() const { return drawCalls_; }

    /// What each part of a frame took, in ms: the cameras' command buffers (the light), what the cameras see, and the
    /// overlay. Only while `timesParts` is on, since each part must then be finished before the next starts.
    struct PartTimes {
        double commands = 0, world = 0, overlay = 0;
    };
    bool timesParts = false;
    const PartTimes& LastPartTimes() const { return partTimes_; }

    /// Emitted after the cameras, with the painter in screen pixels, y up.
    Signal<Painter&> overlay;

private:
    friend class Camera;
    friend class Drawable;

    void DrawCamera(const Camera& camera);
    /// Makes ready every way in which the camera may draw what the scene holds, running or not, with the globals
    /// that it draws with.
    void Warm(const Camera& camera);
    /// Adds the time since the last call to `part`, when parts are timed.
    void EndPart(double PartTimes::* part);
    /// What the camera sees, in drawing order.
    std::vector<const Drawable*> Collect(const Camera& camera) const;

    // The running ones: each enters in its `OnEnable` and leaves in its `OnDisable`.
    std::vector<Camera*> cameras_;
    std::vector<Drawable*> drawables_;

    Painter painter_;
    int drawCalls_ = 0;
    PartTimes partTimes_;
    std::chrono::steady_clock::time_point partStart_;
    int framesDrawn_ = 0;
    /// A frame was drawn into the window's back buffer and not yet shown.
    bool frameToShow_ = false;
    int nextUnload_ = 0;
    /// The next frame makes ready the ways of drawing, after `Prepare`.
    bool warms_ = false;
    /// The scene that the last frame showed.
    std::string scene_;
};

} // namespace engine
