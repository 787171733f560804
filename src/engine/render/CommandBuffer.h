#pragma once

#include <functional>

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"

namespace engine {

/// Drawing that is recorded now and done whenever its camera draws. Recording needs no graphics context.
/// Temporary textures go by name, and shaders find them as globals of that name.
class CommandBuffer {
public:
    void Clear() { commands_.clear(); }

    /// Its contents are undefined. The memory is kept from frame to frame.
    void GetTemporary(const std::string& name, PixelSize size, FilterMode filter = FilterMode::Bilinear);
    void ReleaseTemporary(const std::string& name);

    /// Draws into a temporary from now on. `projection` leads from the world to the square from -1 to 1, and is the
    /// camera's when none is given.
    void SetTarget(const std::string& name, std::optional<Affine> projection = std::nullopt);
    void ClearTarget(Color color);

    void SetGlobal(const std::string& name, Vec4 value);
    void SetGlobal(const std::string& name, float value) { SetGlobal(name, Vec4(value)); }
    void SetGlobal(const std::string& name, Color value) { SetGlobal(name, Vec4(value.r, value.g, value.b, value.a)); }
    void SetGlobalTexture(const std::string& name, const std::string& temporary);
    void EnableKeyword(const std::string& keyword);

    /// Fills `to`, which becomes the target, with `from` as the material shades it.
    void Blit(const std::string& from, const std::string& to, const Material& material);
    /// With a temporary as its texture.
    void DrawMesh(const Mesh& mesh, const Affine& transform, const std::string& texture, const Material& material);
    /// Whether or not the drawable is enabled; its object must be active.
    void DrawRenderer(Ref<Drawable> drawable, const Material& material);

    /// `cameraProjection` is what `SetTarget` falls back on.
    void Run(Painter& painter, const Affine& cameraProjection) const;

private:
    struct Pass {
        Painter& painter;
        Affine cameraProjection;
    };

    std::vector<std::function<void(const Pass&)>> commands_;
    std::map<std::string, RenderTexturePtr> temporaries_;
};

/// From the square from -1 to 1 to the pixels of a target.
Affine ToPixels(PixelSize size);

} // namespace engine
