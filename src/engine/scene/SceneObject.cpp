/*
 * Keeps a tree in which parents own their children, along with the components, activity and
 * transform of its objects. Two things flow down the tree: activity, which SpreadActivity settles
 * before the affected components are told, and stale transforms, which MarkMoved flags and
 * Transform works out again on demand. Destroying, reparenting and reordering each take the
 * object's unique_ptr out of its parent's list with Detach. Destroyed objects are then handed to
 * the World, which holds their memory a little longer.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Checked.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;

// The item must be in the list, since the search result is used without a check for the end. The
// pointer is moved out before the erase, so erasing destroys an empty slot and not the item.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* item) {
    const auto place = std::ranges::find(owners, item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

} // namespace

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& owner = parent ? *parent : World::Current().Root();
    SceneObject& object = *owner.children_.emplace_back(new SceneObject);
    object.name_ = std::move(name);
    object.parent_ = &owner;
    object.layer_ = owner.layer_;
    object.activeInHierarchy_ = owner.activeInHierarchy_;
    return object;
}

std::string SceneObject::Path() const {
    return Parent() ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) ThrowBadIndex(layer, kLayerCount);
    layer_ = layer;
}

// Changes only this object's own wish. Under an inactive parent the object stays inactive in the
// hierarchy, and the wish takes effect once the parent is active.
void SceneObject::SetActive(bool active) {
    active_ = active;
    RefreshActivity();
}

// All flags are settled before any hook runs, so a hook sees the tree as it will be.
void SceneObject::RefreshActivity() {
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    for (const auto& component : affected) {
        if (component) component->Reconcile();
    }
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool active = active_ && !dying_ && parent_->activeInHierarchy_;
    // An unchanged result ends the descent, because everything below depends on this flag and is
    // already right. Switching on a child of an inactive parent computes false again and stops
    // here, with no component affected.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) affected.emplace_back(*component);
    for (const auto& child : children_) child->SpreadActivity(affected);
}

// A delayed call comes back here with no delay, so it too goes through the end-of-frame queue. A
// negative delay counts as none.
void SceneObject::Destroy(float delay) {
    if (delay > 0) {
        CallAfter(delay, {this, [this] { Destroy(); }});
    } else {
        World::Current().AtEndOfFrame({this, &SceneObject::DestroyNow});
    }
}

void SceneObject::DestroyNow() {
    if (!dying_) DestroyTogether({this});
}

// In three passes, so that every hook can still reach whatever is going with it.
void SceneObject::DestroyTogether(const std::vector<Ref<SceneObject>>& objects) {
    const auto componentsOf = [](const Ref<SceneObject>& object) {
        return object ? object->GetAllInChildren<Component>(Search::IncludeInactive) : std::vector<Ref<Component>>{};
    };

    // Marking an object as dying makes SpreadActivity compute false for it, so its whole subtree
    // goes inactive before the first OnDestroy runs.
    for (const auto& object : objects) {
        if (!object) continue;
        object->dying_ = true;
        object->RefreshActivity();
    }
    for (const auto& object : objects) {
        // The list holds handles and not pointers because a hook may destroy a component that
        // comes later in it. Such a handle turns empty and is skipped.
        for (const auto& component : componentsOf(object)) {
            if (component) component->RunOnDestroy();
        }
    }
    for (const auto& object : objects) {
        if (!object) continue;
        for (const auto& component : componentsOf(object)) component->Expire();
        // From here the local pointer owns the subtree, and the parent no longer lists it. Every
        // object below is marked dying and its handles expire before the World takes the memory.
        auto owned = object->Detach();
        owned->Walk(Search::IncludeInactive, [](SceneObject& each) {
            each.dying_ = true;
            each.Expire();
            return true;
        });
        World::Current().Bury(std::move(owned));
    }
}

void SceneObject::KeepAcrossScenes() {
    // Climbs to the object directly under the root and marks that one, since a scene load looks at
    // the flag only there.
    if (Parent()) return parent_->KeepAcrossScenes();
    kept_ = true;
}

// Objects directly under the World's root report no parent, although their parent_ points at it.
// The root itself thus stays hidden from callers.
Ref<SceneObject> SceneObject::Parent() const {
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldTransform) {
    if (dying_) return;
    SceneObject& owner = parent ? *parent : World::Current().Root();
    // IsUnder is true for the object itself too, so this also refuses an object as its own parent.
    // It comes before Detach, so a throw leaves the tree as it was.
    if (owner.IsUnder(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    // Both are taken while the old parent still applies. The transform is copied, because the
    // reference that Transform returns would show the new place after the move.
    const Affine before = Transform();
    const float angle = Angle();
    auto self = Detach();
    owner.children_.push_back(std::move(self));
    parent_ = &owner;
    MarkMoved();

    if (keepWorldTransform) {
        // With an unturned, unscaled owner at (10, 0) and the object at (12, 5) in the world, the
        // local position becomes (2, 5).
        const Affine local = owner.Transform().Inverse() * before;
        SetLocalPosition(local.origin);
        // Axis lengths are never negative, so a mirrored object would lose its flip. The signs of
        // the old local scale put it back.
        SetLocalScale(Vec2{glm::length(local.xAxis), glm::length(local.yAxis)} * glm::sign(scale_));
        SetAngle(angle);
    }
    RefreshActivity();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    return TakeOut(parent_->children_, this);
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : children_) children.emplace_back(*child);
    return children;
}

// Several children may share a name. For "a/b", if the first "a" holds no "b", the search goes on
// to the next "a" instead of giving up.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == path.npos) return *child;
        if (auto found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (dying_) return;
    // The index counts among the siblings that remain once this object is out. In A, B, C, moving
    // A to 2 gives B, C, A, and a larger index is clamped to the same place.
    auto self = Detach();
    auto& siblings = parent_->children_;
    siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), std::move(self));
}

bool SceneObject::Walk(Search search, const std::function<bool(SceneObject&)>& visit) {
    if (!visit(*this)) return false;
    return std::ranges::all_of(children_, [&](const auto& child) {
        // A skipped child counts as true, so the walk carries on past it. Testing its own flag is
        // enough, as an inactive parent further up was never entered; the starting object is
        // visited whatever its state.
        return (search == Search::ActiveOnly && !child->active_) || child->Walk(search, visit);
    });
}

Ref<Component> SceneObject::HandleOf(Component& component) {
    return component;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    // Reconcile comes last, when the component already knows its object and is in the list, so a
    // hook it sets off can find both.
    components_.emplace_back(std::move(component))->Reconcile();
}

std::unique_ptr<Component> SceneObject::Release(Component& component) {
    return TakeOut(components_, &component);
}

void SceneObject::SetLocalPosition(Vec2 position) {
    if (std::exchange(position_, position) != position) MarkMoved();
}

void SceneObject::SetLocalScale(Vec2 scale) {
    if (std::exchange(scale_, scale) != scale) MarkMoved();
}

void SceneObject::SetLocalAngle(float degrees) {
    angle_ = WrapAngle(degrees);
    MarkMoved();
}

float SceneObject::Angle() const {
    return WrapAngle(angle_ + (parent_ ? parent_->Angle() : 0));
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(parent_->Transform().Inverse().Point(position));
}

void SceneObject::SetAngle(float degrees) {
    // With the parent at 350 degrees, asking for 10 gives -340, which wraps to a local angle of
    // 20.
    SetLocalAngle(degrees - parent_->Angle());
}

const Affine& SceneObject::Transform() const {
    // Recomputing asks the parent first, which clears any marks further up as well. So an unmarked
    // object never has a marked one above it, which is what lets MarkMoved stop early.
    if (std::exchange(moved_, false)) {
        const Affine local = Affine::Of(position_, angle_, scale_);
        transform_ = parent_ ? parent_->Transform() * local : local;
    }
    return transform_;
}

// An object that is already marked has only marked objects under it.
void SceneObject::MarkMoved() {
    if (std::exchange(moved_, true)) return;
    for (const auto& child : children_) child->MarkMoved();
}

} // namespace engine
