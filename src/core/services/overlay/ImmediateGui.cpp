/*
 * Records boxes, buttons and pictures as items in screen space, then paints them in the order they
 * were added. In each LateUpdate the pass starts an empty gui and lets its callback fill it; the
 * renderer's overlay later calls Paint on the result. Position and clip are settled when an item
 * is added, since the groups have closed by the time of painting.
 */
#include "core/services/overlay/ImmediateGui.h"

#include "engine/Application.h"
#include "engine/base/Checked.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr float kTextPadding = 6;

// Colour is multiplied by alpha before rounding, so half-transparent white becomes 128 in all four
// channels (127.5 rounded up).
std::vector<uint8_t> Premultiplied(std::span<const Color> pixels) {
    std::vector<uint8_t> bytes;
    for (const Color& c : pixels) {
        for (const float channel : {c.r * c.a, c.g * c.a, c.b * c.a, c.a}) {
            bytes.push_back(static_cast<uint8_t>(std::lround(channel * 255)));
        }
    }
    return bytes;
}

} // namespace

ImmediateGui::ImmediateGui(Vec2 screenSize, std::optional<Vec2> click)
    : corner_(0, screenSize.y), clip_{{0, 0}, screenSize}, click_(click) {}

// The width must be above 0 and should divide the pixel count, as the height is their quotient: 16
// pixels at width 4 make 4 rows. The lambda owns the converted bytes, so the caller's pixels need
// not outlive the call.
SpritePtr ImmediateGui::MakePicture(int width, std::span<const Color> pixels, SliceBorder border) {
    const PixelSize size{width, Count(pixels) / width};
    const auto texture = std::make_shared<Texture>(TextureOptions{.size = size, .filter = FilterMode::Point},
                                                   [bytes = Premultiplied(pixels)] { return bytes; });
    return std::make_shared<Sprite>(Sprite{.texture = texture, .size = size, .border = border});
}

// Flips y down into y up. On a screen 1080 high, position (10, 20) with size (100, 50) has its
// bottom left at (10, 1010) and its top at 1060, which is 20 below the screen's top.
Rect ImmediateGui::OnScreen(Vec2 position, Vec2 size) const {
    const Vec2 bottomLeft = corner_ + Vec2(position.x, -position.y - size.y);
    return {bottomLeft, bottomLeft + size};
}

void ImmediateGui::Box(Vec2 position, Vec2 size, std::string_view text, const GuiStyle& style) {
    const Rect area = OnScreen(position, size);
    items_.push_back({area, clip_, style.background, LayOutText(text, style.text, area.Grown(-kTextPadding))});
}

bool ImmediateGui::Button(Vec2 position, Vec2 size, std::string_view text, const GuiStyle& style) {
    Box(position, size, text, style);
    // Box has just added this button, so the last item is its own. Testing the clip too keeps the
    // part cut off by a group from reacting. The click is not used up: overlapping buttons each
    // report it.
    return click_ && clip_.Contains(*click_) && items_.back().area.Contains(*click_);
}

void ImmediateGui::DrawTexture(Vec2 position, const SpritePtr& picture) {
    items_.push_back({OnScreen(position, picture->size), clip_, picture});
}

void ImmediateGui::Group(Vec2 position, Vec2 size, const std::function<void()>& draw) {
    const Rect area = OnScreen(position, size);
    // The new corner is the group's top left, which in y-up space is min.x with max.y.
    // Intersecting with the outer clip keeps a nested group from showing beyond its parent. Both
    // old values come back after the draw, so siblings are placed as before.
    const Vec2 outerCorner = std::exchange(corner_, {area.min.x, area.max.y});
    const Rect outerClip = std::exchange(clip_, clip_.Intersection(area));
    draw();
    corner_ = outerCorner;
    clip_ = outerClip;
}

void ImmediateGui::Paint(Painter& painter) const {
    for (const Item& item : items_) {
        // Clipping to the item's own area as well cuts off text that is too long for its box.
        painter.PushClip(item.clip.Intersection(item.area));
        if (item.picture) painter.DrawSliced(*item.picture, {}, item.area);
        if (item.text) painter.DrawText(*item.text, {});
        painter.PopClip();
    }
}

void GuiPass::OnEnable() {
    Renderer::Get().overlay.Add(this, &GuiPass::Paint);
}

void GuiPass::OnDisable() {
    Renderer::Get().overlay.RemoveOwnedBy(this);
}

void GuiPass::LateUpdate() {
    const auto click = Input::WasPointerPressed() ? std::optional(Input::PointerPosition()) : std::nullopt;
    // A fresh gui drops last frame's items, which would otherwise pile up, and carries the click
    // for this frame only.
    gui_ = ImmediateGui(Application::ScreenSize(), click);
    describe_(gui_);
}
