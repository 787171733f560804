#include "engine/render/Gpu.h"
#include "support/DrawingTest.h"

using namespace engine;

namespace {

class PainterTest : public DrawingTest {
protected:
    static Pixels Paint(const std::function<void(Painter&)>& paint) {
        Trackable owner;
        Renderer::Get().overlay.Add(&owner, paint);
        return Renderer::Get().Capture();
    }

    /// A square picture of random premultiplied texels, each one's alpha between the bounds given for its place.
    static Sprite Speckled(int side, int64_t seed, const std::function<std::pair<int, int>(int x, int y)>& alphas) {
        RandomGenerator random(seed);
        std::vector<uint8_t> bytes;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const auto [least, most] = alphas(x, y);
                const auto alpha = static_cast<uint8_t>(random.Range(least, most));
                for (int channel = 0; channel < 3; ++channel) bytes.push_back(random.Range(0, alpha));
                bytes.push_back(alpha);
            }
        }
        const TextureOptions options{.size = {side, side}};
        return {.texture = std::make_shared<Texture>(options, [bytes] { return bytes; }), .size = options.size};
    }

    struct Scattering {
        uint32_t seed = 0;
        float smallest = 0;
        /// Every fourth is added onto what lies under it rather than blended.
        bool adding = false;
    };

    /// Over the flag, forty of the sprite of many sizes, here and there: some turned, mirrored, tinted or see-through.
    void Scatter(Painter& painter, const Sprite& sprite, Scattering how) const {
        RandomGenerator placing(how.seed);
        painter.DrawTiled(flag, {}, {{0, 0}, {400, 400}}, Color::White, {}, 23);
        for (int i = 0; i < 40; ++i) {
            const Vec2 size{placing.Range(how.smallest, 220.0f), placing.Range(how.smallest, 220.0f)};
            const Affine place = Affine::Of({placing.Range(0.0f, 400.0f), placing.Range(0.0f, 400.0f)},
                                            i % 5 == 0 ? 33 : 0, {i % 2 ? 1 : -1, i % 3 ? 1 : -1});
            const Color color{1, placing.Value(), 1, i % 7 == 0 ? 0.6f : 1};
            Material material;
            if (how.adding && i % 4 == 0) material.blend = BlendMode::Additive;
            painter.DrawSprite(sprite, place, Rect::Around({placing.Value(), placing.Value()}, size), color, material);
        }
    }

    Sprite flag = Stripes({Color::Red, Color::Green, Color::Blue});
};

TEST_F(PainterTest, SlicedSpritesKeepTheirBorderAndTiledOnesRepeat) {
    flag.border = {.left = 1, .right = 1};
    const Pixels frame = Paint([&](Painter& painter) {
        painter.DrawSliced(flag, {}, {{0, 0}, {300, 10}}, Color::White, {}, 10);
        painter.DrawSliced(flag, {}, {{0, 10}, {10, 20}}, Color::White, {}, 10);
        painter.DrawTiled(flag, {}, {{0, 20}, {45, 30}}, Color::White, {}, 10);
    });
    const std::vector<std::tuple<int, int, Color>> cases = {
        {8, 5, Color::Red},    {12, 5, Color::Green}, {288, 5, Color::Green}, {292, 5, Color::Blue},
        {3, 15, Color::Red},   {7, 15, Color::Blue},  {12, 15, Color::Black}, // Narrower than its borders.
        {25, 25, Color::Blue}, {35, 25, Color::Red},  {43, 25, Color::Green}, {47, 25, Color::Black},
    };
    for (const auto& [x, y, color] : cases) EXPECT_THAT(frame.At(x, y), LooksLike(color)) << x << "," << y;
}

TEST_F(PainterTest, ClipsNest) {
    const Rect all{{0, 0}, {400, 400}};
    const Pixels frame = Paint([&](Painter& painter) {
        painter.PushClip({{100, 0}, {300, 100}});
        painter.DrawRect({}, all, Color::Red);
        painter.PushClip({{200, 0}, {400, 400}});
        painter.DrawRect({}, all, Color::Green);
        painter.PopClip();
        painter.PopClip();
        painter.DrawRect({}, {{0, 390}, {10, 400}}, Color::Blue);
    });
    EXPECT_THAT(frame.At(150, 50), LooksLike(Color::Red));
    EXPECT_THAT(frame.At(250, 50), LooksLike(Color::Green));
    EXPECT_THAT(frame.At(350, 50), LooksLike(Color::Black));
    EXPECT_THAT(frame.At(250, 150), LooksLike(Color::Black));
    EXPECT_THAT(frame.At(5, 395), LooksLike(Color::Blue));
}

TEST_F(PainterTest, BatchesAcrossOtherTexturesButNeverPastWhatItOverlaps) {
    const Pixels frame = Paint([&](Painter& painter) {
        for (int i = 0; i < 10; ++i) {
            const Affine place = Affine::Of({i * 40, 0}, 0, {1, 1});
            painter.DrawRect(place, {{0, 0}, {30, 30}}, Color::White);
            painter.DrawSprite(flag, place, {{0, 0}, {30, 20}}, Color::White,
                               Material::Palette(Color(0, 0, i / 10.0f), Color::Green, Color::Blue));
            painter.DrawRect(place, {{0, 0}, {30, 10}}, Color::Grey);
        }
    });
    EXPECT_EQ(Renderer::Get().DrawCalls(), 3);
    EXPECT_THAT(frame.At(365, 25), LooksLike(Color::White));
    EXPECT_THAT(frame.At(365, 15), LooksLike(Color(0, 0, 0.9f)));
    EXPECT_THAT(frame.At(365, 5), LooksLike(Color::Grey));
}

TEST_F(PainterTest, LeavingOutWhatSolidPicturesCoverChangesNoPixel) {
    const auto scene = [&](Painter& painter) {
        RandomGenerator random(7);
        for (int i = 0; i < 60; ++i) {
            const auto between = [&](float low, float high) {
                return Vec2{random.Range(low, high), random.Range(low, high)};
            };
            const Affine place = Affine::Of(between(0, 400), i % 7 == 0 ? 30 : 0, {i % 2 ? 1 : -1, 1});
            const Color color{1, 1, random.Value(), i % 5 == 0 ? 0.5f : 1};
            painter.DrawTiled(flag, place, Rect::Around({}, between(50, 200)), color, {}, 37);
        }
    };
    const Pixels whole = Paint(scene);
    flag.opaque = true;
    const Pixels cut = Paint(scene);

    int differing = 0;
    for (size_t i = 0; i < whole.bytes.size(); ++i) differing += whole.bytes[i] != cut.bytes[i];
    EXPECT_EQ(differing, 0);
}

TEST_F(PainterTest, TheOpaqueShapesABlendedBatchStartsWithAreDrawnUnblendedAndLookTheSame) {
    const auto scene = [&](Painter& painter) {
        painter.DrawTiled(flag, {}, {{0, 0}, {300, 200}}, Color::White, {}, 23);
        // Cuts a hole in the first, so that the first call's vertices are no longer the ones that were given.
        painter.DrawTiled(flag, {}, {{20, 20}, {140, 140}}, Color::Grey, {}, 11);
        painter.DrawTiled(flag, {}, {{100, 50}, {250, 180}}, Color::White.WithAlpha(0.5f), {}, 17);
    };
    const Pixels blended = Paint(scene);
    EXPECT_EQ(Renderer::Get().DrawCalls(), 1);
    flag.opaque = true;
    const Pixels split = Paint(scene);
    EXPECT_EQ(Renderer::Get().DrawCalls(), 2);
    EXPECT_EQ(split.bytes, blended.bytes);
}

TEST_F(PainterTest, TheDriverStartsOnTheDrawsAtOnceWhenTheyCoverHalfTheScreen) {
    Paint([](Painter&) {});
    Gpu::Get().Finish();
    Gpu::Get().TakeCounts();
    // Two calls, far fewer than start it otherwise: the first over most of the screen, the second over the rest.
    Paint([&](Painter& painter) {
        painter.DrawRect({}, {{0, 0}, {400, 250}}, Color::Red);
        painter.DrawQuad(flag.texture.get(), Sprite::kWhole, {}, {{0, 250}, {400, 400}}, Color::White);
    });
    EXPECT_EQ(Renderer::Get().DrawCalls(), 2);
    EXPECT_EQ(Gpu::Get().TakeCounts().flushes, 1);
}

// The packer gives a picture with clear edges the rectangle inside them that is opaque, half a texel in; whatever it
// is drawn over, filtered, mirrored, turned or faded, leaving out what lies under that rectangle shows nothing.
TEST_F(PainterTest, LeavingOutWhatOpaqueCoresCoverChangesNoPixel) {
    constexpr int kSide = 8;
    Sprite badge = Speckled(kSide, 11, [](int x, int y) {
        const bool edge = x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1;
        return edge ? std::pair(0, 200) : std::pair(255, 255);
    });
    const auto scene = [&](Painter& painter) { Scatter(painter, badge, {.seed = 3, .smallest = 60}); };
    const Pixels whole = Paint(scene);
    badge.core = {Vec2(1.5f / kSide), Vec2(6.5f / kSide)};
    const Pixels cut = Paint(scene);
    badge.core = Sprite::kWhole;
    const Pixels overcut = Paint(scene);

    const auto differing = [&](const Pixels& drawn) {
        int count = 0;
        for (size_t i = 0; i < whole.bytes.size(); ++i) count += whole.bytes[i] != drawn.bytes[i];
        return count;
    };
    EXPECT_EQ(differing(cut), 0);
    EXPECT_GT(differing(overcut), 0) << "a core that reaches the clear edge lets what it left out show";
}

TEST_F(PainterTest, DrawingASpriteOverItsOutlineAloneChangesNoPixelAndSparesTheRest) {
    // Texels not clear only within a diamond, whose centres lie at most 6 from the middle each way together.
    constexpr int kSide = 16;
    Sprite gem = Speckled(kSide, 5, [](int x, int y) {
        const bool within = std::abs(x + 0.5f - kSide / 2.0f) + std::abs(y + 0.5f - kSide / 2.0f) <= 6;
        return within ? std::pair(1, 255) : std::pair(0, 0);
    });
    // The diamond grown by a sample's reach, a texel each way, as the packer gives it.
    const auto diamond = [&](float reach) {
        const float far = 6 + 2 * reach, middle = kSide / 2.0f;
        std::vector<Vec2> outline;
        for (const Vec2& corner : {Vec2{middle, middle - far}, Vec2{middle + far, middle}, Vec2{middle, middle + far},
                                   Vec2{middle - far, middle}})
            outline.push_back(glm::clamp(corner, 0.0f, float{kSide}) / float{kSide});
        return outline;
    };
    const auto scene = [&](Painter& painter) { Scatter(painter, gem, {.seed = 8, .smallest = 20, .adding = true}); };
    const auto paint = [&](std::vector<Vec2> outline) {
        gem.outline = std::move(outline);
        Gpu::Get().TakeCounts();
        Pixels pixels = Paint(scene);
        return std::pair(std::move(pixels), Gpu::Get().TakeCounts().pixels);
    };
    const auto [whole, wholePixels] = paint({});
    const auto [outlined, outlinedPixels] = paint(diamond(1.05f));
    const auto [tight, tightPixels] = paint(diamond(0.5f));

    // The outline's triangles are not the quad's, so where a texture coordinate comes out a rounding apart a sample
    // may weigh its texels a 256th apart: a level of a colour, here and there, and never more.
    const auto furthest = [&](const Pixels& drawn) {
        int most = 0;
        for (size_t i = 0; i < whole.bytes.size(); ++i)
            most = std::max(most, std::abs(whole.bytes[i] - drawn.bytes[i]));
        return most;
    };
    EXPECT_LE(furthest(outlined), 1);
    EXPECT_LT(outlinedPixels, wholePixels * 0.9);
    EXPECT_GT(furthest(tight), 8) << "an outline short of a sample's reach leaves out what it reads";
}

// The packer trims a sprite's clear edges: what lies past them in the page belongs to other sprites.
TEST_F(PainterTest, ATrimmedSpriteDrawsAsItsWholeFrameDid) {
    const auto picture = [](std::vector<std::array<uint8_t, 4>> texels) {
        std::vector<uint8_t> bytes;
        for (const auto& texel : texels) bytes.insert(bytes.end(), texel.begin(), texel.end());
        const TextureOptions options{.size = {texels.size(), 1}, .filter = FilterMode::Point};
        return Sprite{.texture = std::make_shared<Texture>(options, [bytes] { return bytes; }), .size = {4, 1}};
    };
    constexpr std::array<uint8_t, 4> kClear{}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
    const Sprite whole = picture({kClear, kRed, kGreen, kClear});
    Sprite trimmed = picture({kBlue, kRed, kGreen, kBlue});
    trimmed.shown = {{0.25f, 0}, {0.75f, 1}};

    const auto scene = [&](const Sprite& sprite) {
        return [&](Painter& painter) {
            painter.DrawSprite(sprite, {}, {{0, 0}, {80, 20}});
            painter.DrawSprite(sprite, {}, {{180, 20}, {100, 40}}); // Mirrored.
            painter.DrawTiled(sprite, {}, {{0, 40}, {150, 60}}, Color::White, {}, 10, {5, 0});
        };
    };
    const Pixels expected = Paint(scene(whole)), drawn = Paint(scene(trimmed));
    EXPECT_THAT(drawn.At(30, 10), LooksLike(Color::Red));
    EXPECT_THAT(drawn.At(10, 10), LooksLike(Color::Black));
    int differing = 0;
    for (size_t i = 0; i < expected.bytes.size(); ++i) differing += expected.bytes[i] != drawn.bytes[i];
    EXPECT_EQ(differing, 0);
}

TEST_F(PainterTest, AShotIsWrittenOrFailsAloud) {
    const Pixels frame = Renderer::Get().Capture();
    frame.SavePng(folder.Path() / "shot.png");
    EXPECT_GT(std::filesystem::file_size(folder.Path() / "shot.png"), 0u);
    EXPECT_THROW(frame.SavePng(folder.Path() / "absent/shot.png"), std::runtime_error);
}

} // namespace
