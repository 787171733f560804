#include "engine/render/Renderer.h"

#include "engine/Application.h"
#include "engine/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Gpu.h"
#include "engine/render/Window.h"
#include "engine/scene/ErrorBoundary.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

/// A texture is unloaded after one to two such stretches without being drawn.
constexpr int kIdleFrames = 30 * 60;

struct SortKey {
    int layer = 0;
    int order = 0;
    float nearness = 0;
    size_t sequence = 0;

    auto operator<=>(const SortKey&) const = default;
};

template <class Sorted>
SortKey KeyOf(const Sorted& sorted, size_t sequence) {
    return {sorted.sortingLayer, sorted.sortingOrder, -sorted.Object().Z(), sequence};
}

} // namespace

Renderer& Renderer::Get() {
    return Runtime::Current().Drawing();
}

void Renderer::Render() {
    Paint();
    Submit();
}

void Renderer::Paint() {
    if (!Window::IsOpen()) Window::Resize(Application::ScreenSize());
    if (const std::string& scene = Scenes::CurrentName(); scene != scene_) {
        scene_ = scene;
        // The last frame, of the scene before, is done with its pictures first.
        if (Window::HasContext()) Gpu::Get().Finish();
        // A new scene drops every picture and loads again those it draws, so that the old scene's pages and the new
        // one's are never held at once: that would be the process's peak.
        Texture::StartIdling();
        Texture::UnloadIdle();
        if (Window::HasContext()) Gpu::Get().ReleaseDeleted();
        nextUnload_ = framesDrawn_ + kIdleFrames;
        // Decoding a page and building its mipmaps take up to a few frames' time: the load pays for them, not a
        // frame in the middle of play.
        Prepare();
    }
    Texture::NextFrame(Time::RealNow());
    partTimes_ = {};
    if (timesParts) {
        Gpu::Get().Finish();
        partStart_ = std::chrono::steady_clock::now();
    }
    // The frame is given to the device only once it is all painted, so that the glyphs its text is the first to show
    // are written into their page before any draw reads the page. Parts that are timed are given as each ends.
    if (!timesParts) painter_.Hold();
    painter_.SetTarget(nullptr);
    if (const Ref<Camera> main = Camera::Main(); !main || !main->clears) painter_.Clear(Color::Black);

    std::vector<Camera*> cameras = cameras_;
    std::ranges::stable_sort(cameras, {}, [](const Camera* c) { return std::pair(!c->targetTexture, c->depth); });
    for (const Camera* camera : cameras) {
        Guard("drawing a camera", [&] { DrawCamera(*camera); });
        Guard("ending a camera", [&] { painter_.EditGlobals() = {}; });
    }

    painter_.SetTarget(nullptr);
    Guard("drawing the overlay", [&] {
        overlay.Emit(painter_);
        painter_.Flush();
    });
}

void Renderer::Submit() {
    painter_.Submit();
    EndPart(&PartTimes::overlay);
    warms_ = false;
    drawCalls_ = painter_.TakeDrawCalls();
    if (++framesDrawn_ < nextUnload_) return;
    Texture::UnloadIdle();
    nextUnload_ = framesDrawn_ + kIdleFrames;
}

void Renderer::Present() {
    if (!Window::IsOpen()) return;
    // The frame is painted while the driver's threads still fill the last one, which the swap waits for.
    Paint();
    if (std::exchange(frameToShow_, false)) Window::Present();
    Submit();
    StartDrawing();
    frameToShow_ = true;
}

void Renderer::StartDrawing() {
    Gpu::Get().Flush();
}

Pixels Renderer::Capture() {
    Render();
    return Gpu::Get().ReadPixels(nullptr);
}

void Renderer::DrawCamera(const Camera& camera) {
    const Affine view = camera.View();
    if (camera.commandBuffer) {
        camera.commandBuffer->Run(painter_, ToPixels(camera.TargetSize()).Inverse() * view);
        EndPart(&PartTimes::commands);
    }
    painter_.SetTarget(camera.targetTexture.get(), view);
    if (camera.clears) painter_.Clear(camera.backgroundColor);
    for (const Drawable* drawable : Collect(camera)) drawable->Draw(painter_, drawable->material);
    if (warms_) Warm(camera);
    EndPart(&PartTimes::world);
}

void Renderer::Warm(const Camera& camera) {
    Guard("making ready the ways of drawing", [&] {
        painter_.StartWarming();
        // Those that are off now as well: a glow that comes on as a player walks by would otherwise stall that frame.
        for (const Ref<Drawable>& drawable : Scenes::FindAllOfType<Drawable>()) {
            if (camera.Shows(drawable->Object().Layer())) drawable->Draw(painter_, drawable->material);
        }
        painter_.Warm();
    });
    painter_.SetTarget(camera.targetTexture.get(), camera.View());
}

void Renderer::Prepare() {
    if (!Window::HasContext()) return;
    Guard("preparing pictures", [&] {
        for (const Camera* camera : cameras_) {
            painter_.StartPreparing(camera->View());
            for (const Drawable* drawable : drawables_) {
                if (camera->Shows(drawable->Object().Layer())) drawable->Draw(painter_, drawable->material);
            }
        }
    });
    painter_.SetTarget(nullptr);
    painter_.LoadPrepared();
    warms_ = true;
}

void Renderer::EndPart(double PartTimes::* part) {
    if (!timesParts) return;
    painter_.Flush();
    painter_.Submit();
    Gpu::Get().Finish();
    const auto now = std::chrono::steady_clock::now();
    partTimes_.*part += std::chrono::duration<double, std::milli>(now - std::exchange(partStart_, now)).count();
}

std::vector<const Drawable*> Renderer::Collect(const Camera& camera) const {
    struct Entry {
        SortKey group, own;
        const Drawable* drawable;
    };
    std::vector<Entry> entries;
    std::map<const SortingGroup*, SortKey> groups;
    const Rect area = camera.VisibleArea();
    for (const Drawable* drawable : drawables_) {
        if (!camera.Shows(drawable->Object().Layer()) || !drawable->Bounds().Overlaps(area)) continue;
        const SortKey own = KeyOf(*drawable, entries.size());
        const SortingGroup* group = drawable->Object().GetInParents<SortingGroup>().Get();
        const bool grouped = group && group->IsEnabled();
        entries.push_back(
            {grouped ? groups.try_emplace(group, KeyOf(*group, own.sequence)).first->second : own, own, drawable});
    }
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::tie(entry.group, entry.own); });

    std::vector<const Drawable*> sorted;
    for (const Entry& entry : entries) sorted.push_back(entry.drawable);
    return sorted;
}

} // namespace engine
