#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/RuntimeTest.h"

namespace engine {

inline void PrintTo(Color color, std::ostream* out) {
    *out << '#' << color.ToHex();
}

} // namespace engine

MATCHER_P(LooksLike, color, "") {
    const engine::Color off = arg - color;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.03f;
}

/// A small screen, whose camera looks at the origin and shows 20 × 20 units on black.
class DrawingTest : public RuntimeTest {
protected:
    DrawingTest() {
        runtime->SetScreenSize({400, 400});
        camera = Spawn<engine::Camera>();
        camera->orthographicSize = 10;
    }

    /// A picture of upright stripes in these opaque colours, one design pixel each.
    static engine::Sprite Stripes(std::vector<engine::Color> colors) {
        std::vector<uint8_t> bytes;
        for (const engine::Color color : colors) {
            for (const float channel : {color.r, color.g, color.b, 1.0f}) bytes.push_back(std::lround(channel * 255));
        }
        const engine::TextureOptions options{.size = {colors.size(), 1}, .filter = engine::FilterMode::Point};
        return {.texture = std::make_shared<engine::Texture>(options, [bytes] { return bytes; }), .size = options.size};
    }

    /// A sprite of such stripes that covers `area`.
    static engine::Ref<engine::SpriteRenderer> Block(engine::Rect area, std::vector<engine::Color> colors) {
        engine::Sprite sprite = Stripes(std::move(colors));
        sprite.size = area.Size() * engine::kPixelsPerUnit;
        const auto renderer = Spawn<engine::SpriteRenderer>(std::make_shared<engine::Sprite>(sprite));
        renderer->Object().SetPosition(area.Centre());
        return renderer;
    }

    /// Runs a frame and reads its pixel at a point of the world.
    engine::Color Seen(engine::Vec2 point) {
        Step();
        const engine::PixelSize pixel = camera->WorldToScreen(point);
        return engine::Renderer::Get().Capture().At(pixel.x, pixel.y);
    }

    engine::Ref<engine::Camera> camera;
};
