/*
 * Builds the overlay's shared set of box and label styles, with their small textures, when Get is
 * first called, and returns that same object from then on. The helpers each make one kind of
 * style, and the constructor fills the fields from them.
 */
#include "core/services/overlay/GraphStyle.h"

#include "engine/Application.h"

namespace Korvane::Framework {
namespace {

using engine::HorizontalAlign;

constexpr float kWidestTitle = 600;
constexpr float kBoxFontSize = 22;

GuiStyle TitleBox() {
    constexpr Color X = GraphStyle::DarkGrayColor;
    constexpr Color o = GraphStyle::LightGrayColor;
    // Four rows of four pixels: a dark rim one pixel wide around a light 2x2 centre. Each border
    // of 2 therefore holds one dark and one light pixel.
    constexpr Color kFrame[] = {X, X, X, X, X, o, o, X, X, o, o, X, X, X, X, X};
    return {ImmediateGui::MakePicture(4, kFrame, {2, 2, 2, 2}),
            {.size = kBoxFontSize, .bold = true, .color = Color::Black, .horizontal = HorizontalAlign::Right}};
}

GuiStyle PlainBox(Color color) {
    // The span points at the parameter, which is fine because MakePicture converts the pixels to
    // bytes of its own before it returns.
    return {ImmediateGui::MakePicture(1, {&color, 1}), {.size = kBoxFontSize, .color = Color::Black}};
}

GuiStyle LabelOfSize(float size) {
    return {.text = {.size = size, .horizontal = HorizontalAlign::Left}};
}

} // namespace

const GraphStyle& GraphStyle::Get() {
    // Never destroyed: its textures must not be freed after the graphics device has gone.
    static const auto* style = new GraphStyle(engine::Application::ScreenSize());
    return *style;
}

// Half the longer screen side, whichever way the screen is turned, but at most 600: 1920x1080
// gives 600, 800x600 gives 400.
GraphStyle::GraphStyle(Vec2 screenSize)
    : ServiceWidth(std::min(kWidestTitle, std::max(screenSize.x, screenSize.y) / 2)),
      ServiceGrayBox(TitleBox()),
      lightGrayBox(PlainBox(LightGrayColor)),
      redBox(PlainBox(RedColor)),
      greenBox(PlainBox(GreenColor)),
      miniLabel(LabelOfSize(16)),
      smallLabel(LabelOfSize(18)),
      middleLabel(LabelOfSize(20)),
      bigLabel(LabelOfSize(22)) {}

} // namespace Korvane::Framework
