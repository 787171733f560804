/*
 * Slides a child rectangle inside the view's own. Pointer handlers shift the content at once;
 * Arrange then adds the glide of a fling, pulls the content back into bounds, places the thumb and
 * reports any movement. Every shift goes through MoveContent, which drops the axes that are
 * switched off.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/time/Time.h"
#include "engine/widgets/LayoutGroup.h"

namespace engine {
namespace {

constexpr float kWheelStep = 60;
/// The share of a fling's speed that is left after one second.
constexpr float kGlide = 0.02f;
constexpr float kRestingSpeed = 2;
/// How quickly the fling speed follows the pointer's, per second.
constexpr float kSpeedTracking = 12;

} // namespace

// In a view 400 high, content 1000 high has an excess of 600; with its bottom 300 below the
// view's, the result is 300 / 600 = 0.5. `content` must be set.
Vec2 ScrollView::NormalisedPosition() const {
    const Vec2 hidden = View().min - ContentBounds().min, excess = Excess();
    return {excess.x > 0 ? Clamp01(hidden.x / excess.x) : 0, excess.y > 0 ? Clamp01(hidden.y / excess.y) : 0};
}

void ScrollView::SetNormalisedPosition(Vec2 position) {
    if (const auto layout = content->Object().Get<LayoutGroup>()) layout->Arrange();
    // A leftover fling would carry the content away from the position asked for.
    velocity_ = {};
    MoveContent(View().min - Excess() * position - ContentBounds().min);
    KeepInBounds();
}

void ScrollView::Arrange() {
    if (!content) return;
    const float elapsed = Time::RealDelta();
    if (!dragging_) {
        // From 1000 units a second, half a second leaves 1000 * 0.02^0.5, about 141, at any frame
        // rate.
        velocity_ *= glm::length(velocity_) > kRestingSpeed ? std::pow(kGlide, elapsed) : 0;
        MoveContent(velocity_ * elapsed);
    }
    KeepInBounds();
    PlaceThumb();

    const Vec2 position = content->Object().LocalPosition();
    const Vec2 moved = position - std::exchange(lastPosition_, position);
    if (dragging_ && elapsed > 0) velocity_ = Lerp(velocity_, moved / elapsed, elapsed * kSpeedTracking);
    if (moved != Vec2{}) scrolled.Emit(NormalisedPosition());
}

void ScrollView::Awake() {
    UiSystem::Current().AddArranger(this, *this);
    if (content) lastPosition_ = content->Object().LocalPosition();
    onBeginDrag.Add(this, [this] { dragging_ = true; });
    onEndDrag.Add(this, [this] { dragging_ = false; });
    onDrag.Add(this,
               [this](const PointerEvent& event) { MoveContent(Object().Transform().Inverse().Vector(event.delta)); });
    onWheel.Add(this, [this](const PointerEvent& event) {
        velocity_ = {};
        // Without vertical scrolling, the wheel's y moves the content sideways instead.
        MoveContent(kWheelStep * (vertical ? -event.delta : Vec2{event.delta.y - event.delta.x, 0}));
    });
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

Rect ScrollView::View() const {
    return Object().Get<UiRect>()->LocalBounds();
}

Rect ScrollView::ContentBounds() const {
    const Rect bounds = content->LocalBounds();
    const Vec2 position = content->Object().LocalPosition();
    return {bounds.min + position, bounds.max + position};
}

void ScrollView::MoveContent(Vec2 offset) {
    if (!content) return;
    content->Object().SetLocalPosition(content->Object().LocalPosition() + offset * Vec2(horizontal, vertical));
}

// Content that is smaller than the view rests where its pivot says.
void ScrollView::KeepInBounds() {
    constexpr float kRounding = 0.01f;
    const Rect view = View(), bounds = ContentBounds();
    // On each axis the slack or the excess is zero. Content 300 high with pivot 1 in a view of 400
    // is held 100 above the view's bottom; content 1000 high may have its bottom 0 to 600 below
    // it.
    const Vec2 highest = view.min + glm::max(view.Size() - bounds.Size(), Vec2{}) * content->Pivot();
    const Vec2 correction = glm::clamp(bounds.min, highest - Excess(), highest) - bounds.min;
    if (glm::length(correction) > kRounding) MoveContent(correction);
}

void ScrollView::PlaceThumb() {
    if (!thumb) return;
    const bool needed = Excess().y > 0;
    thumb->Object().SetActive(needed);
    if (!needed) return;

    constexpr float kShortest = 0.1f;
    const float length = std::max(View().Size().y / ContentBounds().Size().y, kShortest);
    // Only the track left free by the thumb is shared out: length 0.4 at position 0.5 spans 0.3 to
    // 0.7, and position 1 ends at the top.
    const float bottom = NormalisedPosition().y * (1 - length);
    thumb->SetAnchors({thumb->AnchorMin().x, bottom}, {thumb->AnchorMax().x, bottom + length}, thumb->Pivot());
}

} // namespace engine
