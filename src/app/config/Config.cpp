/*
 * Divides the screen's size by the designed one; both scales share a single stored size, so a
 * later resize changes neither.
 */
#include "app/config/Config.h"

#include "engine/Application.h"

namespace {

engine::Vec2 ScreenAtFirstUse() {
    static const engine::Vec2 size = engine::Application::ScreenSize();
    return size;
}

} // namespace

float Config::SCREEN_SCALE_X() {
    return ScreenAtFirstUse().x / DESIGNED_XF;
}

float Config::SCREEN_SCALE_Y() {
    return ScreenAtFirstUse().y / DESIGNED_YF;
}
