#include <ranges>

#include "BenchGame.h"
#include "Parts.h"
#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "match/actor/Actor.h"
#include "net/battle/BattleServer.h"
#include "net/battle/SyncablePlayer.h"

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
            painter.DrawQuad(picture->texture.get(), Sprite::kWhole, {}, screen, Color::White.WithAlpha(0.5f));
        painter.Flush();
        FinishDrawing();
        return NowMs() - start;
    };
    draw(kQuads);
    std::vector<double> perQuad;
    for (int round = 0; round < kRounds; ++round) perQuad.push_back((draw(kQuads) - draw(0)) / kQuads);
    return SpreadOf(perQuad).median;
}

/// What happened in one frame of the walk, to tell what made it slow.
struct FrameRecord {
    int frame = 0;
    double ms = 0, stepMs = 0;
    int uploads = 0, mipmaps = 0, drawCalls = 0, playersInView = 0;
    DrawCounts counts;
};

int PlayersInView() {
    const Rect view = Camera::Main()->VisibleArea();
    return static_cast<int>(std::ranges::count_if(BattleServer::ins->syncs, [&](const auto& sync) {
        return sync->actor && view.Contains(sync->actor->Position());
    }));
}

Figures WorstFrames(std::vector<FrameRecord> records) {
    constexpr size_t kWorst = 3;
    std::ranges::sort(records, std::greater(), &FrameRecord::ms);
    Figures worst = Figures::array();
    for (const FrameRecord& record : records | std::views::take(kWorst)) {
        worst.push_back({{"frame", record.frame},
                         {"ms", record.ms},
                         {"stepMs", record.stepMs},
                         {"pagesUploaded", record.uploads},
                         {"mipmapsBuilt", record.mipmaps},
                         {"drawCalls", record.drawCalls},
                         {"playersInView", record.playersInView},
                         {"pixels", record.counts.pixels},
                         {"pixelsReadingTheLight", record.counts.hiddenPixels},
                         {"flushes", record.counts.flushes},
                         {"programsCompiled", record.counts.programsCompiled}});
    }
    return worst;
}

} // namespace

Figures MeasureMatch(Vec2 screen, bool timeParts) {
    BenchGame game({.deal = "Sheriff", .screen = screen});
    game.EnterMatch();
    game.Run(1);
    Renderer::Get().timesParts = timeParts;

    std::vector<double> frames, drawCalls;
    std::vector<FrameRecord> records;
    std::map<std::string, std::vector<double>> parts;
    const auto [startUploads, startMipmaps] = Texture::LoadsSoFar();
    const Vec2 stretches[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 1}, {-1, -1}};
    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame % kFramesAStretch == 0) game.Steer(stretches[frame / kFramesAStretch % std::size(stretches)]);
        const auto [uploads, mipmaps] = Texture::LoadsSoFar();
        Gpu::Get().TakeCounts();
        frames.push_back(game.Step());
        drawCalls.push_back(Renderer::Get().DrawCalls());
        const auto [uploadsAfter, mipmapsAfter] = Texture::LoadsSoFar();
        records.push_back({frame, frames.back(), game.LastStepMs(), uploadsAfter - uploads, mipmapsAfter - mipmaps,
                           Renderer::Get().DrawCalls(), PlayersInView(), Gpu::Get().TakeCounts()});
        const Renderer::PartTimes& times = Renderer::Get().LastPartTimes();
        for (const auto& [name, ms] : {std::pair("step", game.LastStepMs()),
                                       {"light", times.commands},
                                       {"world", times.world},
                                       {"overlay", times.overlay}})
            parts[name].push_back(ms);
    }
    game.Steer({});
    Renderer::Get().timesParts = false;
    const auto [walkUploads, walkMipmaps] = Texture::LoadsSoFar();

    for (const Vec2& room : BenchGame::Rooms()) {
        game.Visit(room);
        for (int frame = 0; frame < kFramesInEachRoom; ++frame) {
            game.Step();
            drawCalls.push_back(Renderer::Get().DrawCalls());
        }
    }
    // Before the layer, whose picture is one that no match holds.
    const double peak = Memory::Now().peak;
    const double layer = MeasureLayer();

    int shadersCompiled = 0;
    for (const FrameRecord& record : records) shadersCompiled += record.counts.programsCompiled;
    const Spread frame = SpreadOf(frames), calls = SpreadOf(drawCalls);
    Figures figures{{"renderer", RendererName()},
                    {"layerMs", layer},
                    {"frameMedianMs", frame.median},
                    {"frameP99Ms", frame.p99},
                    {"drawCallsMedian", calls.median},
                    {"drawCallsMax", calls.max},
                    {"matchSceneLoadMs", game.matchSceneLoadMs.value_or(-1)},
                    {"peakMb", peak},
                    {"pagesUploadedWalking", walkUploads - startUploads},
                    {"mipmapsBuiltWalking", walkMipmaps - startMipmaps},
                    {"shadersCompiledWalking", shadersCompiled},
                    {"worst", WorstFrames(std::move(records))}};
    if (timeParts) {
        for (const auto& [name, times] : parts) {
            const Spread spread = SpreadOf(times);
            figures["parts"][name] = {{"medianMs", spread.median}, {"p99Ms", spread.p99}};
        }
    }
    return figures;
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
