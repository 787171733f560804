#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;

/// Whether a look-up also enters inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// A named place in the scene's tree. It owns its components and its children.
class SceneObject final : public Trackable {
public:
    /// At the root of the scene, or as the last child of `parent`, whose layer it takes.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// 0 to 31; cameras and physics select by it.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    // Life.
    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// With its children, at the end of the frame.
    void Destroy(float delay = 0);
    void DestroyNow();
    /// Scene loads spare the root that this object stands under.
    void KeepAcrossScenes();

    // The tree.
    Ref<SceneObject> Parent() const;
    /// Becomes the last child. It keeps its local transform, unless `keepWorldTransform`.
    void SetParent(Ref<SceneObject> parent, bool keepWorldTransform = false);
    /// True also for the object itself.
    bool IsUnder(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& Child(int index) const { return *children_.at(index); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    /// A child by name, or a deeper object by path ("a/b"), active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount()); }
    /// This object and all under it, depth first, until `visit` answers false. It must not change the tree.
    bool Walk(Search search, const std::function<bool(SceneObject&)>& visit);

    // Components. `T` in a look-up may be an interface.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        Ref<T> handle = component.get();
        Attach(std::move(component));
        return handle;
    }
    template <class T>
    Ref<T> Get() const;
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    /// On this object or the nearest ancestor.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    /// On this object or under it, depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly);
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The transform. Under a canvas the world is the screen, in pixels. Angles read back from 0 to 360.
    Vec2 LocalPosition() const { return position_; }
    Vec2 LocalScale() const { return scale_; }
    float LocalAngle() const { return angle_; }
    void SetLocalPosition(Vec2 position);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    void SetLocalAngle(float degrees);
    Vec2 Position() const { return Transform().origin; }
    float Angle() const;
    void SetPosition(Vec2 position);
    void SetAngle(float degrees);
    /// From local space to the world.
    const Affine& Transform() const;
    /// Depth, which only orders drawing: lower is nearer. It adds up along the parents.
    float LocalZ() const { return z_; }
    void SetLocalZ(float z) { z_ = z; }
    float Z() const { return z_ + (parent_ ? parent_->Z() : 0); }
    void SetZ(float z) { z_ += z - Z(); }

private:
    friend class Component;
    friend class World;

    SceneObject();
    static void DestroyTogether(const std::vector<Ref<SceneObject>>& objects);

    template <class T>
    static Ref<T> Cast(const std::unique_ptr<Component>& component) {
        return dynamic_cast<T*>(component.get()) ? HandleOf(*component).As<T>() : nullptr;
    }
    static Ref<Component> HandleOf(Component& component);

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Component> Release(Component& component);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void MarkMoved();

    std::string name_;
    std::string tag_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec2 position_;
    Vec2 scale_{1, 1};
    float angle_ = 0;
    float z_ = 0;
    mutable Affine transform_;
    mutable bool moved_ = true;
    int layer_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool kept_ = false;
    bool dying_ = false;
};

template <class T>
Ref<T> SceneObject::Get() const {
    for (const auto& component : components_) {
        if (Ref<T> found = Cast<T>(component)) return found;
    }
    return nullptr;
}

template <class T>
Ref<T> SceneObject::GetInChildren(Search search) {
    Ref<T> found;
    Walk(search, [&](SceneObject& object) { return !(found = object.Get<T>()); });
    return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAllInChildren(Search search) {
    std::vector<Ref<T>> all;
    Walk(search, [&](SceneObject& object) {
        for (const auto& component : object.components_) {
            if (Ref<T> found = Cast<T>(component)) all.push_back(found);
        }
        return true;
    });
    return all;
}

} // namespace engine
