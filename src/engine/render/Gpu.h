#pragma once

#include <span>
#include <tuple>
#include <utility>

#include "engine/render/Batch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

/// What the device was given since the counts were last taken, to tell what a frame costs.
struct DrawCounts {
    int calls = 0;
    int vertices = 0;
    /// Covered by the triangles drawn, counted once for each triangle.
    double pixels = 0;
    /// Of those, the pixels that read the light map, and those drawn with blending.
    double hiddenPixels = 0;
    double blendedPixels = 0;
    int programChanges = 0;
    int flushes = 0;
    int programsCompiled = 0;
    /// Writes into a texture after a draw: a software driver first waits for the draws in flight that read it.
    int writesAfterDraws = 0;
};

/// The graphics device, as the painter needs it. A null target is the screen.
class Gpu {
public:
    /// Makes the graphics context on first use.
    static Gpu& Get();

    void Clear(const RenderTexture* target, Color color);
    void Draw(const RenderTexture* target, std::span<const Batch> batches, const ShaderGlobals& globals);
    /// Draws a triangle that covers no pixel in each state, so that its program and the driver's code for it are made
    /// now rather than at the first frame that uses them.
    void Warm(const RenderTexture* target, std::span<const BatchState> states, const ShaderGlobals& globals);
    Pixels ReadPixels(const RenderTexture* target);
    /// Waits until all that was given is drawn.
    void Finish();
    /// Has the driver start on all that was given, and returns at once.
    void Flush();
    /// The device keeps a deleted texture until it next draws; this makes it let go of them now.
    void ReleaseDeleted();
    /// Notes a write into a texture that the device may have drawn from.
    void CountWrite() { counts_.writesAfterDraws += counts_.calls > 0 ? 1 : 0; }
    DrawCounts TakeCounts() { return std::exchange(counts_, {}); }

private:
    Gpu();

    PixelSize BindTarget(const RenderTexture* target);
    void Upload(std::span<const Batch> batches);
    /// Returns the pixels that the batch covers.
    double Count(const Batch& batch, const ShaderGlobals& globals);
    const ShaderProgram& ProgramFor(const BatchState& state, const ShaderGlobals& globals);

    /// By shader and the macros it was compiled with.
    std::map<std::pair<const Shader*, std::string>, ShaderProgram> programs_;
    std::vector<BatchVertex> vertices_;
    /// Whether the driver has drawn all that the flushes before the last gave it.
    bool HasCaughtUp() const;

    /// A software driver bins the draws it is given and fills their pixels only once it is flushed; flushing after
    /// every few lets its threads fill the first while the next are binned. So does flushing as soon as the draws
    /// cover half the target, as a floor or a wall of the world does in one or two: its threads start on them at once
    /// rather than some draws later. It is given one more only once it has drawn all but the last, so that its threads
    /// always have one to fill: had they to finish each before the next is given, how often they caught up between
    /// two draws would swing the frame by a tenth on the same scene. Nor more than that: each flush that finds them
    /// busy with two takes the driver another of its batches of bins, and those it no longer uses keep the textures
    /// that they last drew from, however long ago those were deleted.
    static constexpr int kDrawsPerFlush = 8;
    static constexpr double kTargetsShareAFlush = 0.5;
    int drawsUnflushed_ = 0;
    double pixelsUnflushed_ = 0;
    DrawCounts counts_;
    /// The fences (each a `GLsync`) of the last flush and of the one before it.
    void* flushed_ = nullptr;
    void* flushedBefore_ = nullptr;
    /// Stands for the screen while there is no window.
    std::unique_ptr<RenderTexture> offScreen_;
};

} // namespace engine
