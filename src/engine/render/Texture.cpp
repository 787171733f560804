#include "engine/render/Texture.h"

#include <set>

#include <GLES3/gl3.h>

#include "engine/render/Gpu.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

/// Smaller levels would mix a sprite with its neighbours in the atlas.
constexpr int kSmallestMipmap = 2;
/// A picture that grows from nothing or shrinks away, as many pop in and out, is drawn much shrunk for a moment of
/// that; only one drawn shrunk for longer, in seconds, is at rest so.
constexpr double kShrunkFor = 1.0 / 3;

int uploads = 0, mipmapBuilds = 0;
int framesDrawn = 0;
double frameTime = 0;

std::set<const Texture*>& Reloadable() {
    // Never destroyed: textures held by other statics leave the set while the process exits.
    static auto& textures = *new std::set<const Texture*>;
    return textures;
}

GLenum LayoutOf(PixelFormat format) {
    return format == PixelFormat::Red ? GL_RED : GL_RGBA;
}

GLint FilterOf(FilterMode filter) {
    return filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
}

Texture::BandLoader AsOneBand(Texture::Loader loader, int rows) {
    return [loader = std::move(loader), rows](const Texture::Rows& give) {
        const std::vector<uint8_t> pixels = loader();
        if (!pixels.empty()) give(rows, pixels);
    };
}

} // namespace

Texture::Texture(const TextureOptions& options, BandLoader loader) : options_(options), loader_(std::move(loader)) {
    if (loader_) Reloadable().insert(this);
}

Texture::Texture(const TextureOptions& options, Loader loader)
    : Texture(options, loader ? AsOneBand(std::move(loader), options.size.y) : BandLoader()) {}

Texture::~Texture() {
    Reloadable().erase(this);
    Unload();
}

const Texture& Texture::White() {
    static const Texture white({.size = {1, 1}, .filter = FilterMode::Point},
                               [] { return std::vector<uint8_t>(4, 0xFF); });
    return white;
}

void Texture::UnloadIdle() {
    for (const Texture* texture : Reloadable()) {
        if (std::exchange(texture->idle_, true)) texture->Unload();
    }
}

void Texture::StartIdling() {
    for (const Texture* texture : Reloadable()) texture->idle_ = true;
}

std::pair<int, int> Texture::LoadsSoFar() {
    return {uploads, mipmapBuilds};
}

void Texture::NextFrame(double seconds) {
    ++framesDrawn;
    frameTime = seconds;
}

void Texture::Prepare(bool shrunk) const {
    restsShrunk_ = restsShrunk_ || (shrunk && loader_);
    Bind(shrunk);
}

bool Texture::ShrunkLongEnough() const {
    if (lastShrunk_ < framesDrawn - 1) shrunkSince_ = frameTime;
    lastShrunk_ = framesDrawn;
    return frameTime - shrunkSince_ >= kShrunkFor;
}

bool Texture::DrawnShrunkFromMipmaps() const {
    // A page drawn shrunk only in passing is drawn from its pixels as they are: mipmaps would cost it a third more
    // memory for good.
    return loader_ && (restsShrunk_ || ShrunkLongEnough());
}

void Texture::Bind(bool shrunk) const {
    shrunk = shrunk && DrawnShrunkFromMipmaps();
    restsShrunk_ = restsShrunk_ || shrunk;
    glBindTexture(GL_TEXTURE_2D, Name());
    idle_ = false;
    if (shrunk && !hasMipmaps_) BuildMipmaps();
    if (std::exchange(usesMipmaps_, shrunk) == shrunk) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    shrunk ? GL_LINEAR_MIPMAP_NEAREST : FilterOf(options_.filter));
}

void Texture::BuildMipmaps() const {
    glGenerateMipmap(GL_TEXTURE_2D);
    hasMipmaps_ = true;
    ++mipmapBuilds;
}

void Texture::Update(PixelSize corner, PixelSize size, std::span<const uint8_t> pixels) {
    Bind();
    Gpu::Get().CountWrite();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, LayoutOf(options_.format), GL_UNSIGNED_BYTE,
                    pixels.data());
}

unsigned Texture::Name() const {
    if (name_) return name_;
    Window::MakeContext();
    uploads += loader_ ? 1 : 0;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, options_.format == PixelFormat::Red ? GL_R8 : GL_RGBA8, Size().x, Size().y, 0,
                 LayoutOf(options_.format), GL_UNSIGNED_BYTE, nullptr);
    if (loader_) {
        int row = 0;
        loader_([&](int count, std::span<const uint8_t> pixels) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, Size().x, count, LayoutOf(options_.format), GL_UNSIGNED_BYTE,
                            pixels.data());
            row += count;
        });
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, FilterOf(options_.filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, FilterOf(options_.filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipmap);
    return name_;
}

void Texture::Unload() const {
    if (name_ && Window::HasContext()) glDeleteTextures(1, &name_);
    name_ = 0;
    hasMipmaps_ = usesMipmaps_ = false;
}

} // namespace engine
