/*
 * Builds small scenes out of spawned components, draws frames through the shared renderer and
 * checks them in two ways. Colours read back at a world position with Seen, or at a pixel of a
 * capture, show what reached the picture; counters of uploads, mipmaps, draw calls and compiled
 * programs show what it cost. The renderer, the GPU counters and the texture totals are shared, so
 * a test notes a total beforehand and compares the difference, or empties the counts with
 * TakeCounts just before the step it measures. Scenes that are loaded rather than spawned in place
 * need a Step before the Render that counts as their first frame.
 */
#include <filesystem>
#include <fstream>
#include <thread>

#include <sched.h>

#include "engine/render/Gpu.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/WorldText.h"
#include "support/DrawingTest.h"

using namespace engine;

namespace {

using RendererTest = DrawingTest;

// Spans -2 to 2 on both axes, so that Seen({}), which reads the world's origin, falls well inside
// it.
const Rect kMiddle = Rect::Around({}, {4, 4});

// Each step sets a stronger key against the one before. With all keys equal the block made last
// wins; a lower z beats that, a higher order beats z, and a higher layer beats order.
TEST_F(RendererTest, SortsByLayerThenOrderThenDepthAndKeepsAGroupTogether) {
    const auto red = Block(kMiddle, {Color::Red});
    const auto green = Block(kMiddle, {Color::Green});
    EXPECT_THAT(Seen({}), LooksLike(Color::Green));
    red->Object().SetLocalZ(-1);
    EXPECT_THAT(Seen({}), LooksLike(Color::Red));
    green->sortingOrder = 1;
    EXPECT_THAT(Seen({}), LooksLike(Color::Green));
    red->sortingLayer = 1;
    EXPECT_THAT(Seen({}), LooksLike(Color::Red));

    // Within a group the red block's own layer sorts it only against other members. The group
    // itself stands at layer 0 and order 0, so green with its order of 1 comes out on top.
    const auto group = Spawn<SortingGroup>();
    red->Object().SetParent(group->Object());
    EXPECT_THAT(Seen({}), LooksLike(Color::Green));
}

// Every hidden state but the last is followed by a visible one, so a black reading can't come from
// a block that was never drawable.
TEST_F(RendererTest, DrawsOnlyWhatRunsAndIsInTheCullingMask) {
    const auto block = Block(kMiddle, {Color::Red});
    block->Object().SetLayer(17);
    camera->ShowLayer(17, false);
    EXPECT_THAT(Seen({}), LooksLike(Color::Black));
    camera->ShowLayer(17);
    EXPECT_THAT(Seen({}), LooksLike(Color::Red));
    block->SetEnabled(false);
    EXPECT_THAT(Seen({}), LooksLike(Color::Black));
    block->SetEnabled(true);
    block->Object().Destroy();
    EXPECT_THAT(Seen({}), LooksLike(Color::Black));
}

// Counts how often the texture's loader runs: the picture must survive 180 frames of use, yet be
// gone after a single frame of a scene that lacks it, which makes the return to the first scene
// load it anew.
TEST_F(RendererTest, ANewSceneDropsThePicturesOfTheOldOneAtOnce) {
    int loads = 0;
    const auto texture = std::make_shared<Texture>(TextureOptions{.size = {1, 1}}, [&] {
        ++loads;
        return std::vector<uint8_t>(4, 0xFF);
    });
    const auto picture = std::make_shared<Sprite>(Sprite{.texture = texture, .size = {40, 40}});
    Scenes::Register("Pictured", [&] {
        Spawn<Camera>();
        Spawn<SpriteRenderer>(picture);
    });
    Scenes::Register("Bare", [] { Spawn<Camera>(); });
    const auto show = [&](const std::string& scene, int frames) {
        Scenes::Load(scene);
        Step();
        for (int i = 0; i < frames; ++i) Renderer::Get().Render();
    };

    show("Pictured", 3 * 60);
    EXPECT_EQ(loads, 1) << "kept while it is drawn";
    show("Bare", 1);
    show("Pictured", 1);
    EXPECT_EQ(loads, 2);
}

// Sprites measure a hundred units to one of the world, and the camera shows 20 world units over
// 400 pixels, so a size of 400 covers 80 pixels. A page of 40 texels is thus doubled and one of
// 400 is shrunk to a fifth, which alone calls for mipmaps.
TEST_F(RendererTest, ASceneLoadsThePagesOfAllItMayShowBeforeItsFirstFrame) {
    const auto page = [](PixelSize size) {
        return std::make_shared<Texture>(TextureOptions{.size = size},
                                         [size] { return std::vector<uint8_t>(size_t(size.x) * size.y * 4, 0xFF); });
    };
    // Out of the camera's view: one enlarged, one shrunk to a fifth, and one on a layer that the camera hides.
    const auto aside = std::make_shared<Sprite>(Sprite{.texture = page({40, 40}), .size = {400, 400}});
    const auto shrunk = std::make_shared<Sprite>(Sprite{.texture = page({400, 400}), .size = {400, 400}});
    const auto hidden = std::make_shared<Sprite>(Sprite{.texture = page({40, 40}), .size = {400, 400}});
    Scenes::Register("Wide", [&] {
        const auto wide = Spawn<Camera>();
        wide->orthographicSize = 10;
        wide->ShowLayer(3, false);
        Spawn<SpriteRenderer>(aside)->Object().SetPosition({50, 0});
        Spawn<SpriteRenderer>(shrunk)->Object().SetPosition({0, -50});
        const auto unseen = Spawn<SpriteRenderer>(hidden);
        unseen->Object().SetPosition({-50, 0});
        unseen->Object().SetLayer(3);
    });
    Renderer::Get().Render();
    Scenes::Load("Wide");
    Step();
    // Taken after the Step that builds the scene and before its first Render, so the difference is
    // the work of that one frame.
    const auto [uploads, mipmaps] = Texture::LoadsSoFar();
    Renderer::Get().Render();
    const auto [loaded, built] = Texture::LoadsSoFar();
    EXPECT_EQ(loaded - uploads, 2) << "the two that the camera may show, though neither is in view";
    EXPECT_EQ(built - mipmaps, 1) << "for the shrunk one alone";

    // Brings each of the two sprites into view in turn; a page put off until it was seen would
    // raise the totals here.
    Camera::Main()->Object().SetPosition({0, -50});
    Renderer::Get().Render();
    Camera::Main()->Object().SetPosition({50, 0});
    Renderer::Get().Render();
    EXPECT_EQ(Texture::LoadsSoFar(), std::pair(loaded, built)) << "nothing is left for the frames";
}

TEST_F(RendererTest, ASceneMakesReadyTheShadersOfWhatComesOnLaterInItsFirstFrame) {
    // The material keeps the shader's address, so the shader is static and outlives the scene that
    // points to it. Opaque red, (1, 0, 0, 1), comes out as (0, 1, 1, 1), which tells it from the
    // default shader.
    static const Shader inverted{"Inverted", R"(
vec4 Shade() { vec4 pixel = texture(_MainTex, uv); return vec4(pixel.a - pixel.rgb, pixel.a) * tint; }
)"};
    const Sprite stripes = Stripes({Color::Red});
    const auto picture = std::make_shared<Sprite>(Sprite{.texture = stripes.texture, .size = {80, 80}});
    Ref<SpriteRenderer> glow;
    Scenes::Register("Glowing", [&] {
        Spawn<Camera>()->orthographicSize = 10;
        Spawn<SpriteRenderer>(picture)->Object().SetPosition({5, 0});
        glow = Spawn<SpriteRenderer>(picture);
        glow->material.shader = &inverted;
        glow->SetEnabled(false);
    });
    // The device, which a scene's first frame finds.
    Renderer::Get().Render();
    Scenes::Load("Glowing");
    Step();
    EXPECT_THAT(Renderer::Get().Capture().At(200, 200), LooksLike(Color::Black)) << "made ready, not drawn";
    // Drops the programs compiled during the first frame, so that the count at the end covers only
    // what enabling the sprite causes.
    Gpu::Get().TakeCounts();

    glow->SetEnabled(true);
    Step();
    EXPECT_THAT(Renderer::Get().Capture().At(200, 200), LooksLike(Color{0, 1, 1, 1}));
    EXPECT_EQ(Gpu::Get().TakeCounts().programsCompiled, 0);
}

// With eight usable cores and no LP_NUM_THREADS, seven rasteriser threads are expected; with the
// variable set, exactly as many as it says.
TEST_F(RendererTest, TheSoftwareRasteriserLeavesTheGameACoreUnlessThePlayerChoseItsThreads) {
    const char* chosen = std::getenv("LP_NUM_THREADS");
    const std::string asked = chosen ? chosen : "";
    cpu_set_t usable;
    ASSERT_EQ(sched_getaffinity(0, sizeof usable, &usable), 0);
    // Counts the cores that this process may run on, which can be fewer than the machine has.
    const int cores = CPU_COUNT(&usable);
    if (asked.empty() && cores <= 2) GTEST_SKIP() << "too few cores to leave one";
    Renderer::Get().Render();

    // Linux lists each thread of the process as a folder under /proc/self/task, with the thread's
    // name in its comm file.
    const auto count = [] {
        int threads = 0;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            std::string name;
            std::getline(std::ifstream(task.path() / "comm"), name);
            threads += name.starts_with("llvmpipe-") ? 1 : 0;
        }
        return threads;
    };
    // On a busy machine the driver's threads may take a while to start and name themselves.
    const int expected = asked.empty() ? cores - 1 : std::stoi(asked);
    int threads = count();
    // Waits three seconds at most. A first count of zero ends the wait at once, since it is taken
    // to mean that another driver draws.
    for (int wait = 0; threads != 0 && threads < expected && wait < 300; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        threads = count();
    }
    if (threads == 0) GTEST_SKIP() << "drawn by another driver";
    EXPECT_EQ(threads, expected);
}

// At a scale of 0.1 the 80 texels fall on 8 pixels. Ten such frames must not build mipmaps, thirty
// must; once the page has had them and is loaded again, a single shrunk frame is enough.
TEST_F(RendererTest, APageGetsMipmapsOnceItRestsShrunkAndAtOnceWhenLoadedAgain) {
    const auto page = std::make_shared<Texture>(TextureOptions{.size = {80, 80}},
                                                [] { return std::vector<uint8_t>(80 * 80 * 4, 0xFF); });
    // Drawn a texel to a pixel at its own size.
    const auto picture = std::make_shared<Sprite>(Sprite{.texture = page, .size = {400, 400}});
    Ref<SpriteRenderer> shown;
    Scenes::Register("Popping", [&] {
        Spawn<Camera>()->orthographicSize = 10;
        shown = Spawn<SpriteRenderer>(picture);
        shown->SetEnabled(false);
    });
    Scenes::Register("Elsewhere", [] { Spawn<Camera>(); });
    Scenes::Load("Popping");
    Step();
    Renderer::Get().Render();
    // Returns the running total of mipmaps built, not those of this call, so callers compare it
    // with a total noted earlier.
    const auto draw = [&](float scale, int frames) {
        shown->Object().SetLocalScale(scale);
        for (int i = 0; i < frames; ++i) {
            Step();
            Renderer::Get().Render();
        }
        return Texture::LoadsSoFar().second;
    };
    shown->SetEnabled(true);
    const int before = Texture::LoadsSoFar().second;
    draw(0.1f, 10);
    EXPECT_EQ(draw(1, 5), before) << "shrunk only while it pops in";
    draw(0.1f, 10);
    EXPECT_EQ(draw(1, 5), before) << "nor the next time";
    EXPECT_EQ(draw(0.1f, 30), before + 1) << "shrunk at rest";

    Scenes::Load("Elsewhere");
    Step();
    Renderer::Get().Render();
    Scenes::Load("Popping");
    Step();
    // Loading the scene ran its builder again, so this is a new renderer, disabled like the first.
    shown->SetEnabled(true);
    const auto [uploads, mipmaps] = Texture::LoadsSoFar();
    EXPECT_EQ(draw(1, 5), mipmaps) << "the page is loaded again without them";
    EXPECT_EQ(Texture::LoadsSoFar().first, uploads + 1);
    EXPECT_EQ(draw(0.1f, 1), mipmaps + 1) << "and given them at its first shrunk draw";
}

// Pictures of one page share a draw call as long as they sample it alike. Reading mipmaps for the
// small one alone splits them, so the second call appears only after it has stayed small for a
// while.
TEST_F(RendererTest, APicturePoppingInShrunkIsDrawnWithTheOthersOfItsPageUntilItRestsSo) {
    const auto page = std::make_shared<Texture>(TextureOptions{.size = {80, 80}},
                                                [] { return std::vector<uint8_t>(80 * 80 * 4, 0xFF); });
    const auto picture = std::make_shared<Sprite>(Sprite{.texture = page, .size = {400, 400}});
    Spawn<SpriteRenderer>(picture)->Object().SetPosition({-5, 0});
    const auto popping = Spawn<SpriteRenderer>(picture);
    popping->Object().SetPosition({5, 0});
    popping->Object().SetLocalScale(0.1f);
    const auto calls = [&] {
        Step();
        Renderer::Get().Render();
        return Renderer::Get().DrawCalls();
    };
    EXPECT_EQ(calls(), 1);
    for (int i = 0; i < 30; ++i) calls();
    EXPECT_EQ(calls(), 2) << "from its mipmaps once it rests shrunk";
}

// The camera sees 10 units up from its centre, so the middle of the top edge, pixel (200, 400), is
// (101, 61). The point looked at lies in the block's left half: red at first, white once flipped,
// and then half of the tint over black.
TEST_F(RendererTest, FlipsTintsAndFollowsTheCamera) {
    const auto block = Block({{100, 50}, {104, 54}}, {Color::Red, Color::White});
    camera->Object().SetPosition({101, 51});
    EXPECT_EQ(camera->ScreenToWorld({200, 400}), Vec2(101, 61));
    EXPECT_THAT(Seen({101, 51}), LooksLike(Color::Red));
    block->flipX = true;
    block->SetColor({0, 1, 1, 0.5f});
    EXPECT_THAT(Seen({101, 51}), LooksLike(Color(0, 0.5f, 0.5f)));
}

// Red, green and blue in the painting stand for the three colours given. Shades follow their key:
// half red gives half of body, and red mixed with white or ink gives body mixed the same way.
TEST_F(RendererTest, PaletteSwapRepaintsTheKeysAndKeepsInkAndGreys) {
    const Color body = Color::Hex(0x3080f0), foot = Color::Hex(0xf0a020), head = Color::Hex(0xffff80);
    const Color ink = Color::Hex(0x2b2340);
    const std::vector<std::pair<Color, Color>> cases = {
        {Color::Red, body},
        {Color::Green, foot},
        {Color::Blue, head},
        {Color(0.5f, 0, 0), body * 0.5f},
        {Color(1, 0.5f, 0.5f), Lerp(body, Color::White, 0.5f)},
        {Lerp(ink, Color::Red, 0.5f), Lerp(ink, body, 0.5f)},
        {ink, ink},
        {Color::Grey, Color::Grey},
        {Color::White, Color::White},
    };
    for (const auto& [painted, shown] : cases) {
        // Blocks of earlier cases stay in the scene; the newest is drawn over them, so each
        // reading belongs to its own case.
        Block(kMiddle, {painted})->material = Material::Palette(body, foot, head);
        EXPECT_THAT(Seen({}), LooksLike(shown)) << painted.ToHex();
    }
}

TEST_F(RendererTest, DrawsFansRingsAndText) {
    Spawn<MeshRenderer>(Mesh::Fan({{-9, -9}, {-5, -9}, {-5, -5}, {-9, -5}}))->SetColor(Color::Green);
    const auto ring = Spawn<LineRenderer>();
    // The first point is repeated to close the ring. At a width of 1 the side from (4, 4) to (8,
    // 4) starts at x = 4, so (3.7, 3.7) is filled only if the two ends are joined there.
    ring->points = {{4, 4}, {8, 4}, {8, 8}, {4, 8}, {4, 4}};
    ring->width = 1;
    Spawn<WorldText>("■", TextStyle{.size = 400, .color = Color::Red, .outlineColor = Color::Blue, .outlineWidth = 70});

    EXPECT_THAT(Seen({-8.5f, -5.5f}), LooksLike(Color::Green));
    EXPECT_THAT(Seen({3.7f, 3.7f}), LooksLike(Color::White)) << "the corner where the ring closes";
    EXPECT_THAT(Seen({6, 6}), LooksLike(Color::Black));
    EXPECT_THAT(Seen({}), LooksLike(Color::Red));
    EXPECT_THAT(Seen({1.95f, 0}), LooksLike(Color::Blue));
    EXPECT_THAT(Seen({2.6f, 0}), LooksLike(Color::Black));
}

// A software driver waits for the draws in flight that read a picture before it writes into it: a glyph that a later
// camera is the first to show must be in its page before the first camera draws from that page.
TEST_F(RendererTest, GlyphsThatALaterCameraShowsFirstAreWrittenBeforeTheFrameDraws) {
    const TextStyle style{.size = 300, .color = Color::Red};
    Spawn<WorldText>("■", style);
    EXPECT_THAT(Seen({}), LooksLike(Color::Red));

    const auto above = Spawn<Camera>();
    above->orthographicSize = camera->orthographicSize;
    above->depth = 1;
    // Without this the second camera would wipe the red glyph that the first one drew, which is
    // read again below.
    above->clears = false;
    above->cullingMask = 1u << 5;
    camera->ShowLayer(5, false);
    const auto later = Spawn<WorldText>("▲", TextStyle{.size = 300, .color = Color::Green});
    later->Object().SetLayer(5);
    later->Object().SetLocalPosition({6, 6});
    // Finishes the draws of the setup and empties the counts, so that writes and draws are told
    // apart only within the frames that follow.
    Gpu::Get().Finish();
    Gpu::Get().TakeCounts();
    EXPECT_THAT(Seen({6, 6}), LooksLike(Color::Green));
    EXPECT_THAT(Seen({}), LooksLike(Color::Red));
    const DrawCounts counts = Gpu::Get().TakeCounts();
    EXPECT_GT(counts.calls, 1);
    EXPECT_EQ(counts.writesAfterDraws, 0);
}

TEST_F(RendererTest, AFrameIsPaintedWithoutADrawSoThatTheLastOneMayBeShownMeanwhile) {
    Block(kMiddle, {Color::Red});
    EXPECT_THAT(Seen({}), LooksLike(Color::Red));
    Spawn<WorldText>("▼", TextStyle{.size = 300, .color = Color::Green})->Object().SetLocalPosition({6, 6});
    Gpu::Get().Finish();
    Gpu::Get().TakeCounts();

    // Paint prepares the frame and Submit issues its draw calls, so the count must stay at zero
    // between the two.
    Renderer::Get().Paint();
    EXPECT_EQ(Gpu::Get().TakeCounts().calls, 0) << "the back buffer still holds the frame to be shown";
    Renderer::Get().Submit();
    EXPECT_GT(Gpu::Get().TakeCounts().calls, 1);
    EXPECT_THAT(Seen({6, 6}), LooksLike(Color::Green));
}

TEST_F(RendererTest, ACameraDrawsIntoATextureThatServesAsASprite) {
    Block({{100, 1}, {102, 2}}, {Color::Green});
    const auto watcher = Spawn<Camera>();
    watcher->targetTexture = std::make_shared<RenderTexture>(PixelSize(200, 200));
    // Shows x from 98 to 102 and y from -2 to 2 on a sprite two units wide, at half scale. The
    // sprite's point (0.5, 0.75) is thus (101, 1.5), inside the green block, and (0.5, -0.75) is
    // background; a picture upside down would swap them.
    watcher->orthographicSize = 2;
    watcher->backgroundColor = Color::Blue;
    watcher->Object().SetPosition({100, 0});
    Spawn<SpriteRenderer>(watcher->targetTexture->AsSprite());

    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_THAT(Seen({0.5f, 0.75f}), LooksLike(Color::Green));
    EXPECT_THAT(Seen({0.5f, -0.75f}), LooksLike(Color::Blue));
}

// The burst of three leaves at once along x. After 1 second at speed 5 they are at (5, 0), though
// the system stopped playing after 0.1; at 2.1 seconds they have outlived their 2.
TEST_F(RendererTest, ParticlesAreBornMoveAndDie) {
    const auto particles = Spawn<ParticleSystem>(ParticleOptions{
        .rate = 0, .burst = 3, .duration = 0.1f, .lifetime = {2}, .direction = {0}, .speed = {5}, .size = {1}});
    particles->Play();
    RunFor(1);
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_THAT(Seen({5, 0}), LooksLike(Color::White));
    RunFor(1.1);
    EXPECT_EQ(particles->ParticleCount(), 0);
}

} // namespace
