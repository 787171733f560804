#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/render/Pixels.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
/// `Rgba` is premultiplied by its alpha.
enum class PixelFormat { Rgba, Red };

struct TextureOptions {
    PixelSize size;
    PixelFormat format = PixelFormat::Rgba;
    FilterMode filter = FilterMode::Bilinear;
};

/// Pixels on the graphics device, the bottom row first. The device is not touched until they are first used.
class Texture {
public:
    using Loader = std::function<std::vector<uint8_t>()>;
    /// Takes the next rows, after those it took before.
    using Rows = std::function<void(int count, std::span<const uint8_t> pixels)>;
    /// Gives all the pixels, a band of rows at a time, so that a large page is never held whole outside the device.
    using BandLoader = std::function<void(const Rows& give)>;

    explicit Texture(const TextureOptions& options, Loader loader = {});
    Texture(const TextureOptions& options, BandLoader loader);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    static const Texture& White();
    /// Frees the textures that have a loader and were not bound since the last call; they come back when needed.
    static void UnloadIdle();
    /// Counts every texture as idle from now on, so the next `UnloadIdle` frees all that are not bound before it.
    static void StartIdling();
    /// How many pages were uploaded, and how many had their mipmaps built, since the process began.
    static std::pair<int, int> LoadsSoFar();

    PixelSize Size() const { return options_.size; }
    const TextureOptions& Options() const { return options_; }

    /// Frees the pixels now, for a picture that is not drawn again for a long while; they come back if it is.
    void Drop() const { Unload(); }
    /// Starts a frame drawn at `seconds` of unscaled time, by which `Bind` tells a page drawn shrunk for a while from
    /// one drawn so in passing.
    static void NextFrame(double seconds);

    /// Binds to the active texture unit. `shrunk` asks for mipmaps, which cost too much to use everywhere: they are
    /// built once the page has been drawn shrunk in every frame for a third of a second.
    void Bind(bool shrunk = false) const;
    /// Notes a draw of the page shrunk in this frame, and tells whether `Bind` would then draw it from mipmaps.
    bool DrawnShrunkFromMipmaps() const;
    /// Loads the pixels before they are drawn, with their mipmaps at once if they are to be drawn shrunk.
    void Prepare(bool shrunk) const;
    void Update(PixelSize corner, PixelSize size, std::span<const uint8_t> pixels);
    /// Whether the pixels are on the device now.
    bool IsLoaded() const { return name_ != 0; }
    bool HasMipmaps() const { return hasMipmaps_; }

protected:
    unsigned Name() const;

private:
    /// Notes a draw of the page shrunk in this frame, and tells whether it has been drawn so in every frame for long.
    bool ShrunkLongEnough() const;
    /// Builds the mipmaps of the bound texture.
    void BuildMipmaps() const;
    void Unload() const;

    TextureOptions options_;
    BandLoader loader_;
    mutable unsigned name_ = 0;
    mutable bool hasMipmaps_ = false;
    /// Whether the page was found at rest shrunk: loaded again, it is given its mipmaps at its first shrunk draw.
    mutable bool restsShrunk_ = false;
    mutable bool usesMipmaps_ = false;
    mutable bool idle_ = false;
    /// The time since which the page has been drawn shrunk in every frame, and the last frame it was drawn so in.
    mutable double shrunkSince_ = 0;
    mutable int lastShrunk_ = -2;
};

using TexturePtr = std::shared_ptr<const Texture>;

} // namespace engine
