/*
 * Turns batches of triangles into OpenGL calls and keeps count of what they cost. One vertex array
 * and one streaming buffer, bound in the constructor, serve every draw, so each method that draws
 * binds its target, refills that buffer and sets the state it depends on. Draw uploads all its
 * batches at once and walks through the buffer, taking programs from a cache keyed by shader and
 * macros. Two fences tell it how far the driver has come and so when to flush again.
 */
#include "engine/render/Gpu.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/Window.h"

namespace engine {
namespace {

// Locations run from 0 to 6 in the order of the calls below, so that order has to agree with the
// inputs of the shaders. Whatever is not a float is normalised: a byte of 255 reaches the shader
// as 1.
void DescribeVertices() {
    GLuint location = 0;
    const auto attribute = [&](int count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(BatchVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(2, GL_FLOAT, offsetof(BatchVertex, position));
    attribute(2, GL_FLOAT, offsetof(BatchVertex, uv));
    attribute(2, GL_FLOAT, offsetof(BatchVertex, ramp));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, tint));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, bodyColor));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, footColor));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, headColor));
}

void SetBlend(BlendMode blend) {
    if (blend == BlendMode::Replace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // The source factor is one, so the shaders' colours must come out already multiplied by their
    // alpha.
    glBlendFunc(GL_ONE, blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void SetClip(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    // Both edges are rounded before the size is taken, so that clips which share an edge neither
    // overlap nor leave a gap: 10.4 to 20.6 becomes 10 to 21, eleven pixels wide.
    const PixelSize low = glm::round(clip->min);
    const PixelSize high = glm::round(clip->max);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

// Decides both the macro in ProgramFor and the count of hidden pixels, so the two agree. Without a
// light map the macro stays out and the plain program is used.
bool ReadsLightmap(const BatchState& state, const ShaderGlobals& globals) {
    return state.enableHiden && globals.values.contains(kLightmapTexture);
}

double PixelsOf(std::span<const BatchVertex> triangles) {
    double doubled = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        // The cross product is twice a triangle's area: corners (0, 0), (10, 0) and (10, 10) add
        // 100, which the end halves to 50. What a clip or the target's edge cuts off is counted
        // too.
        doubled += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    return doubled / 2;
}

// Shifts out one bit for each channel, red highest: 14 writes the colours and leaves alpha alone.
void SetColorMask(int mask) {
    glColorMask(mask >> 3 & 1, mask >> 2 & 1, mask >> 1 & 1, mask & 1);
}

} // namespace

Gpu& Gpu::Get() {
    static Gpu gpu;
    return gpu;
}

Gpu::Gpu() {
    // No GL call below works without a context, so it comes first. The array and the buffer then
    // stay bound, which the later glBufferData calls rely on.
    Window::MakeContext();
    GLuint layout = 0, buffer = 0;
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    DescribeVertices();
    glDisable(GL_DITHER);
}

void Gpu::Clear(const RenderTexture* target, Color color) {
    BindTarget(target);
    // glClear obeys the scissor and the colour mask, so whatever the last batch left of them has
    // to go first.
    SetClip(std::nullopt);
    SetColorMask(Material::kAllChannels);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::Draw(const RenderTexture* target, std::span<const Batch> batches, const ShaderGlobals& globals) {
    const PixelSize size = BindTarget(target);
    Upload(batches);
    const ShaderProgram* inUse = nullptr;
    // Where the current batch begins in the shared buffer. Upload lays the batches end to end in
    // this same order, so adding up their counts finds each.
    GLint first = 0;
    for (const Batch& batch : batches) {
        const ShaderProgram& program = ProgramFor(batch.state, globals);
        // Comparing addresses is enough, as a std::map never moves its entries. The globals stay
        // the same throughout the call, so a program needs them only when it comes into use.
        if (std::exchange(inUse, &program) != &program) {
            program.Use(size, globals);
            ++counts_.programChanges;
        }
        batch.state.texture->Bind(batch.state.shrunk);
        SetBlend(batch.state.blend);
        SetClip(batch.state.clip);
        SetColorMask(batch.state.colorMask);
        const auto count = static_cast<GLsizei>(batch.triangles.size());
        pixelsUnflushed_ += Count(batch, globals);
        // Of 18 vertices with 6 unblended, the first 6 are drawn with blending off and the other
        // 12 with the batch's own mode, in the order they were added.
        if (const auto unblended = static_cast<GLsizei>(batch.unblendedVertices); unblended > 0) {
            SetBlend(BlendMode::Replace);
            glDrawArrays(GL_TRIANGLES, first, unblended);
            SetBlend(batch.state.blend);
            glDrawArrays(GL_TRIANGLES, first + unblended, count - unblended);
        } else {
            glDrawArrays(GL_TRIANGLES, first, count);
        }
        first += count;
        // On a target of 800 by 600 pixels, 240000 are enough. While the driver lags behind, both
        // tallies keep growing and each further batch asks again.
        const bool coversEnough = pixelsUnflushed_ >= kTargetsShareAFlush * size.x * size.y;
        if ((++drawsUnflushed_ >= kDrawsPerFlush || coversEnough) && HasCaughtUp()) Flush();
    }
}

void Gpu::Warm(const RenderTexture* target, std::span<const BatchState> states, const ShaderGlobals& globals) {
    if (states.empty()) return;
    const PixelSize size = BindTarget(target);
    // All corners lie at one point, so nothing is filled, whatever the state.
    const std::array<BatchVertex, 3> nothing{};
    glBufferData(GL_ARRAY_BUFFER, sizeof nothing, nothing.data(), GL_STREAM_DRAW);
    SetClip(std::nullopt);
    for (const BatchState& state : states) {
        ProgramFor(state, globals).Use(size, globals);
        // As it would be drawn: a page is given mipmaps only once it rests shrunk.
        state.texture->Bind(state.shrunk && state.texture->HasMipmaps());
        SetBlend(state.blend);
        SetColorMask(state.colorMask);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
}

double Gpu::Count(const Batch& batch, const ShaderGlobals& globals) {
    const std::span<const BatchVertex> triangles(batch.triangles);
    const double pixels = PixelsOf(triangles);
    counts_.calls += batch.unblendedVertices > 0 ? 2 : 1;
    counts_.vertices += static_cast<int>(triangles.size());
    counts_.pixels += pixels;
    if (ReadsLightmap(batch.state, globals)) counts_.hiddenPixels += pixels;
    // Leaves out the vertices at the front that Draw gives with blending off.
    if (batch.state.blend != BlendMode::Replace)
        counts_.blendedPixels += PixelsOf(triangles.subspan(batch.unblendedVertices));
    return pixels;
}

void Gpu::Finish() {
    glFinish();
}

void Gpu::Flush() {
    // The fences move up by one: the older is deleted, the last becomes the one before, and a new
    // one takes its place. At most two exist at a time.
    if (flushedBefore_) glDeleteSync(static_cast<GLsync>(flushedBefore_));
    // A fence flushes as well.
    flushedBefore_ = std::exchange(flushed_, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    drawsUnflushed_ = 0;
    pixelsUnflushed_ = 0;
    ++counts_.flushes;
}

// A timeout of zero makes this a question rather than a wait. Until there have been two flushes
// there is nothing to catch up with, and a failed wait counts as caught up, so flushing goes on.
bool Gpu::HasCaughtUp() const {
    return !flushedBefore_ || glClientWaitSync(static_cast<GLsync>(flushedBefore_), 0, 0) != GL_TIMEOUT_EXPIRED;
}

void Gpu::ReleaseDeleted() {
    // What the device checks before any draw is what lets them go: one empty triangle, in no channel, from no texture.
    BindTarget(nullptr);
    ProgramFor({.shader = &Shader::Default}, {}).Use(Window::Size(), {});
    glBindTexture(GL_TEXTURE_2D, 0);
    // The mask stays at zero afterwards, which does no harm as Clear, Draw and Warm each set their
    // own.
    SetColorMask(0);
    const std::array<BatchVertex, 3> nothing{};
    glBufferData(GL_ARRAY_BUFFER, sizeof nothing, nothing.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

Pixels Gpu::ReadPixels(const RenderTexture* target) {
    Pixels pixels{.size = BindTarget(target)};
    // Four bytes to a pixel, so 100 by 50 pixels take 20000. OpenGL fills them from the bottom row
    // up.
    pixels.bytes.resize(static_cast<size_t>(pixels.size.x) * pixels.size.y * 4);
    glReadPixels(0, 0, pixels.size.x, pixels.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    return pixels;
}

PixelSize Gpu::BindTarget(const RenderTexture* target) {
    const PixelSize size = target ? target->Size() : Window::Size();
    if (!target && !Window::IsOpen()) {
        // Made anew only when the size has changed, so that draws without a window add up in one
        // picture that ReadPixels can fetch.
        if (!offScreen_ || offScreen_->Size() != size) offScreen_ = std::make_unique<RenderTexture>(size);
        target = offScreen_.get();
    }
    if (target) {
        target->BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, size.x, size.y);
    return size;
}

void Gpu::Upload(std::span<const Batch> batches) {
    vertices_.clear();
    for (const Batch& batch : batches)
        vertices_.insert(vertices_.end(), batch.triangles.begin(), batch.triangles.end());
    // Gives the buffer new storage rather than writing into the old, which draws still in flight
    // may be reading.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * sizeof(BatchVertex), vertices_.data(), GL_STREAM_DRAW);
}

const ShaderProgram& Gpu::ProgramFor(const BatchState& state, const ShaderGlobals& globals) {
    std::string macros;
    if (ReadsLightmap(state, globals)) macros += "#define _EnableHiden\n";
    for (const std::string& keyword : globals.keywords) {
        // A keyword that the source does not mention is left out of the key, so switching it
        // compiles no second copy of the same program.
        if (std::strstr(state.shader->source, keyword.c_str())) macros += "#define " + keyword + "\n";
    }
    // Builds the program, in place, only when the pair is not there yet. The reference returned
    // stays good as further programs are added.
    const auto [program, compiled] = programs_.try_emplace({state.shader, macros}, *state.shader, macros);
    counts_.programsCompiled += compiled ? 1 : 0;
    return program->second;
}

} // namespace engine
