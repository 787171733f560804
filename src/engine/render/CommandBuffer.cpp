/*
 * Records drawing as a list of closures and plays them back in order on a painter. Temporaries are
 * made while recording, and each command that uses one holds it by shared pointer. A temporary
 * must be got before it is named as a target or source, as the lookup throws for an unknown name.
 */
#include "engine/render/CommandBuffer.h"

namespace engine {

Affine ToPixels(PixelSize size) {
    // For 200 by 100 pixels, half is (100, 50), which takes (-1, -1) to (0, 0) and (1, 1) to (200,
    // 100).
    const Vec2 half = Vec2(size) / 2.0f;
    return Affine::Of(half, 0, half);
}

void CommandBuffer::GetTemporary(const std::string& name, PixelSize size, FilterMode filter) {
    RenderTexturePtr& texture = temporaries_[name];
    // A change of size or filter makes a new texture, while commands recorded earlier keep the old
    // one.
    if (!texture || texture->Size() != size || texture->Options().filter != filter) {
        texture = std::make_shared<RenderTexture>(size, filter);
    }
    SetGlobalTexture(name, name);
}

void CommandBuffer::ReleaseTemporary(const std::string& name) {
    // Only the global goes; the texture stays in `temporaries_` for the next `GetTemporary`.
    commands_.push_back([name](const Pass& pass) { pass.painter.EditGlobals().values.erase(name); });
}

void CommandBuffer::SetTarget(const std::string& name, std::optional<Affine> projection) {
    commands_.push_back([target = temporaries_.at(name), projection](const Pass& pass) {
        // The camera's projection is known only at playback, so the fallback is chosen here.
        pass.painter.SetTarget(target.get(), ToPixels(target->Size()) * projection.value_or(pass.cameraProjection));
    });
}

void CommandBuffer::ClearTarget(Color color) {
    commands_.push_back([color](const Pass& pass) { pass.painter.Clear(color); });
}

void CommandBuffer::SetGlobal(const std::string& name, Vec4 value) {
    commands_.push_back([name, value](const Pass& pass) { pass.painter.EditGlobals().values[name] = value; });
}

void CommandBuffer::SetGlobalTexture(const std::string& name, const std::string& temporary) {
    commands_.push_back([name, texture = TexturePtr(temporaries_.at(temporary))](const Pass& pass) {
        pass.painter.EditGlobals().values[name] = texture;
    });
}

void CommandBuffer::EnableKeyword(const std::string& keyword) {
    commands_.push_back([keyword](const Pass& pass) { pass.painter.EditGlobals().keywords.insert(keyword); });
}

void CommandBuffer::Blit(const std::string& from, const std::string& to, const Material& material) {
    Material replacing = material;
    // Set on a copy, so the caller's material keeps its own blend mode.
    replacing.blend = BlendMode::Replace;
    SetTarget(to, Affine());
    DrawMesh(Mesh::Quad({{-1, -1}, {1, 1}}), {}, from, replacing);
}

void CommandBuffer::DrawMesh(const Mesh& mesh, const Affine& transform, const std::string& texture,
                             const Material& material) {
    // Vertices, transform and material are copied now, so later changes to the caller's do not
    // show.
    commands_.push_back([=, vertices = mesh.Unrolled(), source = temporaries_.at(texture)](const Pass& pass) {
        pass.painter.DrawTriangles(source.get(), vertices, transform, Color::White, material);
    });
}

void CommandBuffer::DrawRenderer(Ref<Drawable> drawable, const Material& material) {
    commands_.push_back([drawable, material](const Pass& pass) {
        // Checked at playback, since the drawable may be gone or its object inactive by then.
        if (drawable && drawable->Object().IsActiveInHierarchy()) drawable->Draw(pass.painter, material);
    });
}

void CommandBuffer::Run(Painter& painter, const Affine& cameraProjection) const {
    for (const auto& command : commands_) command({painter, cameraProjection});
    painter.Flush();
}

} // namespace engine
