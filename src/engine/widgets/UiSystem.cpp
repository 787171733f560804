/*
 * Gathers the visible graphics from the canvas trees and uses that one list for drawing, for hit
 * tests and for cover tests, so that what is seen and what is hit follow the same order. The list
 * is rebuilt on each request, back to front. Input goes to the pointer router, or to the focused
 * field for keys and text; arrangers run from a separate list sorted by depth.
 */
#include "engine/widgets/UiSystem.h"

#include "engine/Runtime.h"
#include "engine/input/InputQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ErrorBoundary.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Joystick.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

int DepthOf(const SceneObject& object) {
    return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0;
}

} // namespace

UiSystem& UiSystem::Current() {
    return Runtime::Current().Ui();
}

UiSystem::UiSystem() {
    Renderer::Get().overlay.Add(this, &UiSystem::Draw);
}

void UiSystem::RouteInput() {
    InputQueue& queue = Runtime::Current().Inputs();
    // Widgets may have moved under a resting pointer, so what it is on is looked up afresh even
    // when no event came.
    router_.Move(queue.Pointer(), HitTest(queue.Pointer()));
    queue.BeginFrame([this](const InputEvent& event) { Guard("input", [&] { Deliver(event); }); });
}

void UiSystem::Deliver(const InputEvent& event) {
    switch (event.kind) {
        case Kind::Move: return router_.Move(event.value, HitTest(event.value));
        case Kind::Wheel: return router_.Turn(event.value);
        case Kind::Release: return router_.Release();
        case Kind::Press:
            // A press outside the focused field ends its edit before the press is routed, so
            // handlers of the press find the edit finished.
            if (const auto hit = HitTest(Input::PointerPosition()); focus_ && !(hit && hit->IsUnder(focus_->Object())))
                SetFocus(nullptr);
            return router_.Press();
        default: break;
    }
    if (!focus_) return;
    if (event.kind == Kind::KeyDown) return focus_->Press(event.key);
    if (event.kind == Kind::Text) return focus_->Insert(event.text);
    if (event.kind == Kind::Composition) return focus_->Compose(event.text);
}

void UiSystem::SetFocus(Ref<InputField> field) {
    // The focus has already changed when EndEdit runs, so code called from there sees the new
    // field. Setting the same field again ends nothing.
    const Ref<InputField> before = std::exchange(focus_, std::move(field));
    if (before && before != focus_) Guard("the end of an edit", [&] { before->EndEdit(); });
}

void UiSystem::Arrange() {
    std::erase(roots_, nullptr);
    for (const auto& canvas : roots_) canvas->FitToScreen();

    std::erase_if(arrangers_, [](const ArrangerEntry& entry) { return !entry.component; });
    // An arranger may create or destroy widgets. The copy keeps the loop valid, the check skips
    // components that are gone by now, and arrangers added meanwhile wait for the next call.
    for (const ArrangerEntry& entry : std::vector(arrangers_)) {
        if (entry.component && entry.component->IsRunning()) Guard("arranging", [&] { entry.arranger->Arrange(); });
    }
}

void UiSystem::Draw(Painter& painter) const {
    for (const auto& [graphic, inherited] : ShownGraphics()) {
        // Skips only the drawing: HitTest does not look at alpha, so an invisible graphic can
        // still catch the pointer.
        if (inherited.color.a * graphic->Alpha() <= 0) continue;
        if (inherited.clip) painter.PushClip(*inherited.clip);
        Guard("drawing", [&] { graphic->Draw(painter, inherited.color); });
        if (inherited.clip) painter.PopClip();
    }
}

Ref<SceneObject> UiSystem::HitTest(Vec2 point) const {
    const std::vector<Shown> shown = ShownGraphics();
    const auto top = std::find_if(shown.rbegin(), shown.rend(), [&](const Shown& each) {
        const auto& clip = each.inherited.clip;
        return each.CatchesPointer() && (!clip || clip->Contains(point)) && each.graphic->Frame().Contains(point);
    });
    if (top == shown.rend()) return HitWorld(point);

    // A joystick's touch area is only the bare screen, so what can be clicked in the world comes first.
    SceneObject& hit = top->graphic->Object();
    const auto stick = hit.GetInChildren<Joystick>();
    const auto inWorld = stick && stick->area == top->graphic ? HitWorld(point) : nullptr;
    return inWorld ? inWorld : hit;
}

Ref<SceneObject> UiSystem::HitWorld(Vec2 point) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;

    const Vec2 inWorld = camera->ScreenToWorld(point);
    Ref<SceneObject> nearest;
    for (const auto& target : worldTargets_) {
        const auto sprite = target && target->IsRunning() ? target->Object().Get<SpriteRenderer>() : nullptr;
        if (!sprite || !sprite->IsRunning() || !sprite->Bounds().Contains(inWorld)) continue;
        // The smaller z is nearer; at equal z the target registered first wins.
        if (!nearest || sprite->Object().Z() < nearest->Z()) nearest = sprite->Object();
    }
    return nearest;
}

bool UiSystem::IsCovered(const Graphic& area) const {
    const std::vector<Shown> shown = ShownGraphics();
    const auto place = std::ranges::find(shown, &area, &Shown::graphic);
    // A graphic that is not shown at all counts as covered.
    if (place == shown.end()) return true;

    // Leaves a pixel of tolerance at the edges, so that a cover of the same size still counts
    // despite rounding. A single graphic has to cover all the rest; several partial ones do not
    // add up.
    const Rect inside = area.Frame().ScreenBounds().Grown(-1);
    return std::any_of(place + 1, shown.end(), [&](const Shown& above) {
        return above.CatchesPointer() && above.graphic->Frame().ScreenBounds().Intersection(inside) == inside;
    });
}

void UiSystem::AddRoot(Canvas& canvas) {
    roots_.emplace_back(canvas);
}

void UiSystem::AddWorldTarget(PointerTarget& target) {
    // A target that registers again moves to the end instead of being listed twice.
    std::erase_if(worldTargets_, [&](const auto& other) { return !other || other == &target; });
    worldTargets_.emplace_back(target);
}

void UiSystem::AddArranger(Ref<Component> component, Arranger& arranger) {
    const int depth = DepthOf(component->Object());
    // Depths descend, and equals keep their order of arrival: a new 3 in 5, 3, 3, 1 goes just
    // before the 1. The depth is measured only here, so a later change of parent does not move the
    // entry.
    const auto place = std::ranges::upper_bound(arrangers_, depth, std::greater{}, &ArrangerEntry::depth);
    arrangers_.insert(place, {std::move(component), &arranger, depth});
}

std::vector<UiSystem::Shown> UiSystem::ShownGraphics() const {
    std::vector<Shown> shown;
    for (const auto& canvas : roots_) {
        if (canvas && canvas->IsRunning()) Collect(canvas->Object(), {}, shown);
    }
    // Stable, so that within one order the tree decides: parents lie behind their children, and
    // earlier siblings behind later ones.
    std::ranges::stable_sort(shown, {}, [](const Shown& each) { return each.inherited.order; });
    return shown;
}

// `inherited` is passed by value, so what one branch changes never reaches its siblings.
void UiSystem::Collect(const SceneObject& object, Inherited inherited, std::vector<Shown>& shown) {
    if (const auto frame = object.Get<UiRect>()) {
        if (const Canvas* canvas = frame->canvas_.Get()) {
            if (!canvas->IsEnabled()) return;
            inherited.order = canvas->order.value_or(inherited.order);
            // A canvas with an order of its own is layered apart from its parents, so their masks
            // no longer cut it.
            if (canvas->order) inherited.clip.reset();
        }
        if (const CanvasGroup* group = frame->group_.Get()) {
            inherited.color.a *= group->Alpha();
            inherited.catchesPointer &= group->catchesPointer;
        }
        inherited.color = inherited.color * frame->shade;
        if (Graphic* graphic = frame->graphic_.Get(); graphic && graphic->IsRunning())
            shown.push_back({graphic, inherited});
        // Set after the object's own graphic was added, so the mask cuts only what is below.
        // Nested masks intersect: 0 to 100 and 50 to 150 leave 50 to 100.
        if (frame->masksChildren)
            inherited.clip = frame->ScreenBounds().Intersection(inherited.clip.value_or(frame->ScreenBounds()));
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive()) Collect(object.Child(i), inherited, shown);
    }
}

} // namespace engine
