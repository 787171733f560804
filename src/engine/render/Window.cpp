#include "engine/render/Window.h"

#include <cstdlib>
#include <string>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>
#include <sched.h>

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

/// The software rasteriser starts a thread for each core and shares out the pixels of each flush among them; the next
/// flush starts only once the last of them is done. This thread goes on with the game and gives the driver the next
/// draws meanwhile, so one of them would always wait for a core, and the whole flush with it. It is left one core,
/// unless the player has chosen a number. The driver reads it when it starts, so it is set before SDL starts it; other
/// drivers ignore it.
void LeaveACoreToTheGame() {
    cpu_set_t usable;
    if (sched_getaffinity(0, sizeof usable, &usable) != 0) return;
    if (const int cores = CPU_COUNT(&usable); cores > 2) setenv("LP_NUM_THREADS", std::to_string(cores - 1).c_str(), 0);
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
    LeaveACoreToTheGame();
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
    LeaveACoreToTheGame();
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
