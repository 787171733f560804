/*
 * Sizes an outermost canvas to the screen and hands it to the UI system as a root; a canvas below
 * another only links itself to its rectangle.
 */
#include "engine/widgets/Canvas.h"

#include "engine/Application.h"
#include "engine/widgets/UiSystem.h"

namespace engine {

float Canvas::ScaleFactor() {
    const Vec2 fit = Application::ScreenSize() / kLayoutSize;
    return std::min(fit.x, fit.y);
}

void Canvas::FitToScreen() {
    Object().SetLocalScale(ScaleFactor());
    Object().SetPosition(Application::ScreenSize() / 2.0f);
    // In layout units: a 1136 by 800 screen has scale 1, so the spare height becomes usable room.
    Object().GetOrAdd<UiRect>()->SetSize(Application::ScreenSize() / ScaleFactor());
}

void Canvas::Awake() {
    Object().GetOrAdd<UiRect>()->canvas_ = this;
    if (Object().Parent() && Object().Parent()->GetInParents<Canvas>()) return;
    FitToScreen();
    UiSystem::Current().AddRoot(*this);
}

} // namespace engine
