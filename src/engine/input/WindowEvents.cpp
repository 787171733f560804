/*
 * Drains SDL's event queue and translates each event for the runtime. Pointer, key and text events
 * are pushed to the InputQueue and wait for their frame, while quitting, pausing and resizing go
 * to the runtime at once. SDL measures from the top left in window units, so positions are scaled
 * to pixels and flipped on the way in, and the focused field's bounds take the reverse path.
 */
#include "engine/input/WindowEvents.h"

#include <SDL.h>

#include "engine/Runtime.h"
#include "engine/input/InputQueue.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/UiSystem.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

/// Pixels for each of the window system's units: above 1 on a high-density display.
float PixelRatio(const Runtime& runtime, SDL_Window* window) {
    int width = 0;
    if (window) SDL_GetWindowSize(window, &width, nullptr);
    // A screen 2560 pixels wide in a window of 1280 units gives 2. Without a window the width
    // stays 0 and the ratio is 1.
    return width > 0 ? runtime.ScreenSize().x / width : 1;
}

void PushMove(Runtime& runtime, Uint32 windowId, int x, int y) {
    const Vec2 fromTop = Vec2(x, y) * PixelRatio(runtime, SDL_GetWindowFromID(windowId));
    // With that ratio and a height of 1440, y = 100 lies 200 pixels from the top and becomes 1240.
    runtime.Inputs().Push({Kind::Move, {fromTop.x, runtime.ScreenSize().y - fromTop.y}});
}

void PushKey(InputQueue& queue, const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    // Pasting arrives as ordinary text, and the return keeps the V from also counting as a key
    // press.
    if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        // SDL allocates the clipboard text and the caller must release it with SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), &SDL_free);
        return queue.Push({.kind = Kind::Text, .text = pasted.get()});
    }
    // By place on the keyboard, so that WASD is the same cluster in every layout.
    if (const auto key = KeyNamed(SDL_GetScancodeName(event.keysym.scancode))) {
        // Keys that KeyNamed does not know are dropped here.
        queue.Push({.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = *key});
    }
}

void Handle(Runtime& runtime, const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) runtime.SetPaused(true);
    if (event.event == SDL_WINDOWEVENT_RESTORED) runtime.SetPaused(false);
    if (event.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;

    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(SDL_GetWindowFromID(event.windowID), &width, &height);
    // An empty size is ignored, so the screen keeps its last usable one.
    if (width > 0 && height > 0) runtime.SetScreenSize(Vec2(width, height));
}

void Handle(Runtime& runtime, const SDL_Event& event) {
    InputQueue& queue = runtime.Inputs();
    switch (event.type) {
        case SDL_QUIT: return runtime.RequestQuit();
        case SDL_WINDOWEVENT: return Handle(runtime, event.window);
        case SDL_MOUSEMOTION: return PushMove(runtime, event.motion.windowID, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            // The move goes first so that the press or release happens where the button event
            // says, even if no motion event led there.
            PushMove(runtime, event.button.windowID, event.button.x, event.button.y);
            return queue.Push({event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release});
        case SDL_MOUSEWHEEL: return queue.Push({Kind::Wheel, {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_KEYDOWN:
        case SDL_KEYUP: return PushKey(queue, event.key);
        case SDL_TEXTINPUT: return queue.Push({.kind = Kind::Text, .text = event.text.text});
        case SDL_TEXTEDITING: return queue.Push({.kind = Kind::Composition, .text = event.edit.text});
        default: return;
    }
}

/// The input method is on only while a field has focus; otherwise it would swallow the walking keys.
void FollowFocus(Runtime& runtime) {
    const Ref<InputField> field = runtime.Ui().Focus();
    if (!field) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    // The rectangle below is therefore set only when text input starts.
    if (SDL_IsTextInputActive()) return;

    const float ratio = PixelRatio(runtime, SDL_GetKeyboardFocus());
    const Rect bounds = field->Object().Get<UiRect>()->ScreenBounds();
    // Undoes the flip and scale of PushMove: the field's upper edge at 1240 returns to 100 units
    // from the top.
    const glm::ivec2 corner = Vec2{bounds.min.x, runtime.ScreenSize().y - bounds.max.y} / ratio,
                     size = bounds.Size() / ratio;
    const SDL_Rect place{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

} // namespace

void PumpWindowEvents(Runtime& runtime) {
    // Comes before polling, so that text input already matches the focus when the events are
    // fetched.
    FollowFocus(runtime);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(runtime, event);
}

} // namespace engine
