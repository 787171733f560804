#include "BenchGame.h"
#include "Parts.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

constexpr int kFrames = 600;
/// How long the player walks one way.
constexpr int kFramesAStretch = 75;
constexpr int kFramesInEachRoom = 3;

/// The time one blended, textured quad over the whole screen takes, in ms: the unit of a frame's cost.
double MeasureLayer() {
    constexpr int kQuads = 20;
    constexpr int kRounds = 15;
    const SpritePtr picture = Resources::LoadSprite("lobby/title");
    const Rect screen{{0, 0}, Vec2(Window::Size())};
    Painter painter;
    const auto draw = [&](int quads) {
        painter.SetTarget(nullptr);
        const double start = NowMs();
        for (int i = 0; i < quads; ++i)
            painter.DrawQuad(picture->texture.get(), picture->uv, {}, screen, Color::White.WithAlpha(0.5f));
        painter.Flush();
        FinishDrawing();
        return NowMs() - start;
    };
    draw(kQuads);
    std::vector<double> perQuad;
    for (int round = 0; round < kRounds; ++round) perQuad.push_back((draw(kQuads) - draw(0)) / kQuads);
    return SpreadOf(perQuad).median;
}

} // namespace

Figures MeasureMatch() {
    BenchGame game({.deal = "Sheriff"});
    game.EnterMatch();
    game.Run(1);

    std::vector<double> frames, drawCalls;
    const Vec2 stretches[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 1}, {-1, -1}};
    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame % kFramesAStretch == 0) game.Steer(stretches[frame / kFramesAStretch % std::size(stretches)]);
        frames.push_back(game.Step());
        drawCalls.push_back(Renderer::Get().DrawCalls());
    }
    game.Steer({});
    const double layer = MeasureLayer();

    for (const Vec2& room : BenchGame::Rooms()) {
        game.Visit(room);
        for (int frame = 0; frame < kFramesInEachRoom; ++frame) {
            game.Step();
            drawCalls.push_back(Renderer::Get().DrawCalls());
        }
    }

    const Spread frame = SpreadOf(frames), calls = SpreadOf(drawCalls);
    return {{"renderer", RendererName()},
            {"layerMs", layer},
            {"frameMedianMs", frame.median},
            {"frameP99Ms", frame.p99},
            {"drawCallsMedian", calls.median},
            {"drawCallsMax", calls.max},
            {"matchSceneLoadMs", game.matchSceneLoadMs.value_or(-1)},
            {"peakMb", Memory::Now().peak}};
}

Figures MeasureMatches(int count) {
    constexpr int kDrawEvery = 10;
    constexpr int kEarly = 2;
    BenchGame game({.deal = "Sheriff,Duck,Duck", .idleBots = true, .drawEvery = kDrawEvery});
    Figures figures;
    for (int match = 1; match <= count; ++match) {
        try {
            game.EnterMatch();
            game.WinAndLeave();
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("match {}: {}", match, error.what()));
        }
        game.Run(2);
        if (match == kEarly || match == count) {
            const Memory memory = Memory::Now();
            figures[match == kEarly ? "early" : "late"] = {
                {"matches", match}, {"residentMb", memory.resident}, {"heapMb", memory.heap}};
        }
    }
    figures["peakMb"] = Memory::Now().peak;
    return figures;
}
