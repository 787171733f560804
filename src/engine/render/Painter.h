#pragma once

#include <map>
#include <span>

#include "engine/render/Batch.h"
#include "engine/resources/Sprite.h"

namespace engine {

class RenderTexture;
struct TextLayout;

struct Vertex {
    Vec2 position;
    Vec2 uv;
};

/// Draws things in the order given, with as few draw calls as that order allows. Each takes a transform from its own
/// space to the view's; on the screen's overlay that is pixels, y up. What is drawn must live until the next flush,
/// or while it holds, until `Submit`.
class Painter {
public:
    /// Stretches the sprite over `rect`. A rectangle whose `min` exceeds its `max` mirrors it.
    void DrawSprite(const Sprite& sprite, const Affine& transform, const Rect& rect, Color color = Color::White,
                    const Material& material = {});
    /// Stretches only the middle. The border is `borderScale` units to a design pixel, less where it would not fit.
    void DrawSliced(const Sprite& sprite, const Affine& transform, const Rect& rect, Color color = Color::White,
                    const Material& material = {}, float borderScale = 1);
    /// Repeats the sprite from the bottom left, at `tileScale` units to a design pixel. `offset` is how far into
    /// the pattern that corner lies.
    void DrawTiled(const Sprite& sprite, const Affine& transform, const Rect& rect, Color color = Color::White,
                   const Material& material = {}, float tileScale = 1, Vec2 offset = {});
    /// Without a texture, plain colour.
    void DrawQuad(const Texture* texture, const Rect& uv, const Affine& transform, const Rect& rect, Color color,
                  const Material& material = {});
    void DrawRect(const Affine& transform, const Rect& rect, Color color) {
        DrawQuad(nullptr, {}, transform, rect, color);
    }
    /// Three vertices to a triangle. Without a texture, plain colour.
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, const Affine& transform, Color color,
                       const Material& material = {});
    /// `tint` multiplies the letters' colours; of it, the outline takes only the alpha.
    void DrawText(const TextLayout& layout, const Affine& transform, Color tint = Color::White,
                  const Material& material = {});

    /// Until the matching `PopClip`, draws only inside `rect` (in the view's space) and the clips around it.
    void PushClip(const Rect& rect);
    void PopClip();

    /// Draws into `target`, or the screen for none, from now on; `view` leads to its pixels. Drops all clips.
    void SetTarget(const RenderTexture* target, const Affine& view = {});
    /// Until `SetTarget`, draws nothing: each page that a picture would be drawn from, on the target or beside it, is
    /// noted, with whether it would need mipmaps, for `LoadPrepared`.
    void StartPreparing(const Affine& view);
    /// Loads the pages noted while preparing, with the mipmaps they are drawn with, so that the frames to come find
    /// them ready.
    void LoadPrepared();
    /// Until `SetTarget`, draws nothing: each way that a picture would be drawn on the target, with the globals as
    /// they stand, is noted for `Warm`, where its page is loaded.
    void StartWarming();
    /// Has the device make ready each way of drawing noted since `StartWarming`, drawing no pixel: the shader programs
    /// and the driver's own code for each state are made at their first draw, a stall of a frame or more.
    void Warm();
    PixelSize TargetSize() const { return targetSize_; }
    /// What the target shows of the view's space.
    Rect VisibleArea() const;
    void Clear(Color color);
    /// Flushes, since what was drawn so far must not see the change.
    ShaderGlobals& EditGlobals();
    void Flush();
    /// Until `Submit`, what is flushed is held rather than given to the device, so that all that a frame writes into
    /// its pictures, as the glyphs that its text is the first to show, is written before the device draws from them:
    /// a software driver waits for the draws in flight that read a picture before it writes into it.
    void Hold();
    /// Gives the device, in order, all that was flushed since `Hold`.
    void Submit();
    /// The number of draw calls since it was last taken.
    int TakeDrawCalls() { return std::exchange(drawCalls_, 0); }

private:
    /// What a shape is made of. Quads are those of `AddQuad`, and opaque ones leave no gap between them. An outline is
    /// a sprite's, a fan of triangles.
    enum class Makeup { Triangles, Quads, OpaqueQuads, Outline };

    /// Whether the sprite, whose whole quad `shape_` holds, may be drawn over its outline alone: the shader draws
    /// nothing where the texture is clear, and the texture is read without mipmaps.
    bool DrawsOutlineOnly(const Sprite& sprite, const Affine& transform, const Material& material) const;

    /// Adds to the shape being built, in the space of its transform.
    void AddQuad(const Rect& rect, const Rect& uv);
    void AddGlyphs(const TextLayout& layout, const Affine& toPixels, Color tint, bool outline,
                   const Material& material);
    /// Places and colours the shape, and commits it. `core`, in the transform's space, is a part that lets nothing
    /// through where the texture is read without mipmaps.
    void DrawShape(Makeup makeup, const Texture* texture, const Affine& transform, Color color,
                   const Material& material, const Rect& core = {});
    /// Moves the shape, now in pixels, into a batch.
    void Commit(BatchState state, Batch::Shape shape = {});
    Batch& BatchFor(const BatchState& state, const Rect& bounds);
    Rect VisiblePixels() const;

    static Makeup MakeupOf(const Sprite& sprite) { return sprite.opaque ? Makeup::OpaqueQuads : Makeup::Quads; }
    static BatchState StateOf(const Texture* texture, const Material& material);
    static BatchVertex::Bytes Pack(Color color);

    const RenderTexture* target_ = nullptr;
    PixelSize targetSize_;
    Affine view_;
    ShaderGlobals globals_;
    std::vector<Rect> clips_;
    std::vector<BatchVertex> shape_;
    /// What is held for the device, in order: a clear, a draw of batches or the making ready of ways of drawing.
    struct Held {
        const RenderTexture* target = nullptr;
        std::optional<Color> clear;
        /// Of `batches_`.
        size_t first = 0, end = 0;
        ShaderGlobals globals;
        std::vector<BatchState> warmed;
    };
    /// Gives the device a clear, or the batches from `first` to `end`, now or, while holding, at `Submit`.
    void Give(std::optional<Color> clear, size_t first, size_t end, std::vector<BatchState> warmed = {});
    void Play(const Held& held);

    /// Only the first `batchCount_` are in use; the others keep their memory. Those from `openFrom_` are being
    /// filled, those before it are held.
    std::vector<Batch> batches_;
    size_t batchCount_ = 0;
    size_t openFrom_ = 0;
    bool holding_ = false;
    std::vector<Held> held_;
    int drawCalls_ = 0;
    bool preparing_ = false;
    /// The pages noted while preparing, and whether each is drawn shrunk.
    std::map<const Texture*, bool> prepared_;
    bool warming_ = false;
    std::vector<BatchState> warmed_;
};

} // namespace engine
