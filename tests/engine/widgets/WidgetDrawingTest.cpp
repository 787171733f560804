/*
 * Draws images on a canvas, captures the screen and compares single pixels with the colour
 * expected there. Panel sets up an image in the middle of its parent, and SeenOn turns a place
 * relative to that image into a screen pixel. Where nothing is drawn the capture is black.
 */
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "support/DrawingTest.h"

using namespace engine;

namespace {

class WidgetDrawingTest : public DrawingTest {
protected:
    /// A plain image of `size` layout units, centred on its parent.
    static Ref<Image> Panel(Ref<SceneObject> parent, Vec2 size, Color color) {
        const auto image = SceneObject::Create("Panel", parent)->Add<Image>();
        image->solid = true;
        image->SetColor(color);
        image->Frame().SetSize(size);
        return image;
    }

    /// Runs a frame and reads the pixel at a fraction of the image's rectangle on the screen, from its lower left.
    Color SeenOn(const Ref<Image>& image, Vec2 fraction) {
        // The frame has to run before the bounds are read and the screen is captured, or changes
        // made since the last frame would be missing from the picture.
        Step();
        const Rect bounds = image->Frame().ScreenBounds();
        const PixelSize pixel = bounds.min + bounds.Size() * fraction;
        return Renderer::Get().Capture().At(pixel.x, pixel.y);
    }

    Ref<SceneObject> canvas = Spawn<Canvas>()->Object();
};

TEST_F(WidgetDrawingTest, AFilledImageShowsOnlyItsShare) {
    const auto bar = Panel(canvas, {600, 300}, Color::White);
    const std::tuple<FillFrom, Vec2, Vec2> cases[] = {
        {FillFrom::Left, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {FillFrom::Right, {0.8f, 0.5f}, {0.2f, 0.5f}},
        {FillFrom::Bottom, {0.5f, 0.2f}, {0.5f, 0.8f}},
        {FillFrom::Top, {0.5f, 0.8f}, {0.5f, 0.2f}},
    };
    for (const auto& [from, shown, hidden] : cases) {
        bar->fillFrom = from;
        bar->SetFill(0.5f);
        EXPECT_THAT(SeenOn(bar, shown), LooksLike(Color::White));
        EXPECT_THAT(SeenOn(bar, hidden), LooksLike(Color::Black));
    }

    bar->fillFrom = FillFrom::Clockwise;
    bar->SetFill(0.25f);
    // A quarter clockwise begins at the top and covers the upper right corner alone.
    EXPECT_THAT(SeenOn(bar, {0.7f, 0.7f}), LooksLike(Color::White));
    EXPECT_THAT(SeenOn(bar, {0.3f, 0.7f}), LooksLike(Color::Black));
    EXPECT_THAT(SeenOn(bar, {0.7f, 0.3f}), LooksLike(Color::Black));
    bar->SetFill(2);
    EXPECT_THAT(SeenOn(bar, {0.3f, 0.3f}), LooksLike(Color::White));
}

TEST_F(WidgetDrawingTest, AMaskCutsItsChildrenAndAGroupFadesThem) {
    const auto window = Panel(canvas, {400, 400}, Color::Blue);
    const auto wide = Panel(window->Object(), {800, 100}, Color::Green);
    // The strip is 800 wide in a window of 400, so 0.05 of it lies 40 units from its left end and
    // 160 units outside the window.
    EXPECT_THAT(SeenOn(wide, {0.05f, 0.5f}), LooksLike(Color::Green));
    window->Frame().masksChildren = true;
    EXPECT_THAT(SeenOn(wide, {0.05f, 0.5f}), LooksLike(Color::Black));
    EXPECT_THAT(SeenOn(wide, {0.5f, 0.5f}), LooksLike(Color::Green));

    window->Object().Add<CanvasGroup>()->SetAlpha(0.5f);
    // Blue at half over black gives (0, 0, 0.5), and green at half over that gives (0, 0.5, 0.25).
    // Fading the group as one picture would give (0, 0.5, 0).
    EXPECT_THAT(SeenOn(wide, {0.5f, 0.5f}), LooksLike(Color(0, 0.5f, 0.25f))) << "each drawn at half over the other";
    EXPECT_THAT(SeenOn(window, {0.5f, 0.1f}), LooksLike(Color(0, 0, 0.5f)));
}

TEST_F(WidgetDrawingTest, AnImageTakesThePlayersColoursLikeASprite) {
    const Color body = Color::Hex(0xf0c030), foot = Color::Hex(0x30c0f0), head = Color::Hex(0xc030f0);
    const auto figure = Panel(canvas, {300, 300}, Color::White);
    figure->SetSprite(std::make_shared<Sprite>(Stripes({Color::Red, Color::Green, Color::Blue})));
    figure->material = Material::Palette(body, foot, head);
    // The three samples are the middles of the stripes. Red stands for the first colour of the
    // palette, green for the second and blue for the third.
    EXPECT_THAT(SeenOn(figure, {1 / 6.0f, 0.5f}), LooksLike(body));
    EXPECT_THAT(SeenOn(figure, {0.5f, 0.5f}), LooksLike(foot));
    EXPECT_THAT(SeenOn(figure, {5 / 6.0f, 0.5f}), LooksLike(head));
}

} // namespace
