#include "engine/render/Window.h"

#include <cstdlib>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

namespace engine::Window {
namespace {

constexpr PixelSize kSmallestSize{568, 320};

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool shown = false;
PixelSize offScreenSize = kDesignSize;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void Create(const std::string& title, PixelSize size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | flags);
    if (!window) Fail("cannot open a window with OpenGL ES 3.0");
    context = SDL_GL_CreateContext(window);
    if (!context) Fail("cannot draw with OpenGL ES 3.0");
    // Textures held by statics outlive the driver, and must not call it then.
    std::atexit([] { context = nullptr; });
}

/// Asked before SDL is, whose search for a display prints complaints of its own.
bool DisplayIsNamed() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
}

/// With no display SDL quietly falls back on a driver that shows nothing.
bool FellBackOffScreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER");
}

} // namespace

void Open(const std::string& title, PixelSize size) {
    if (window) throw std::logic_error("the window must be opened once, before anything is drawn");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!DisplayIsNamed() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FellBackOffScreen()) {
        throw std::runtime_error("no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    Create(title, size, SDL_WINDOW_RESIZABLE);
    SDL_SetWindowMinimumSize(window, std::min(size.x, kSmallestSize.x), std::min(size.y, kSmallestSize.y));
    SDL_GL_SetSwapInterval(1);
    shown = true;
}

void Close() {
    if (!window) return;
    SDL_GL_DeleteContext(std::exchange(context, nullptr));
    SDL_DestroyWindow(std::exchange(window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    shown = false;
}

bool IsOpen() {
    return shown;
}

PixelSize Size() {
    if (!shown) return offScreenSize;
    PixelSize size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

void Resize(PixelSize size) {
    offScreenSize = glm::max(size, 1);
    if (shown) SDL_SetWindowSize(window, size.x, size.y);
}

void MakeContext() {
    if (context) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot draw off screen");
    Create("", {1, 1}, SDL_WINDOW_HIDDEN);
}

bool HasContext() {
    return context != nullptr;
}

void Present() {
    if (shown) SDL_GL_SwapWindow(window);
}

} // namespace engine::Window
