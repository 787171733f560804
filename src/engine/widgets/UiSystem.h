#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerRouter.h"

namespace engine {

class InputField;
struct InputEvent;

/// A component that places widgets, once a frame just before they are drawn. Inner ones go first.
class Arranger {
public:
    virtual void Arrange() = 0;

protected:
    ~Arranger() = default;
};

/// Arranges and draws the canvases, and routes input to what is on them.
class UiSystem : public Trackable {
public:
    static UiSystem& Current();

    UiSystem();

    // A frame's steps.
    void RouteInput();
    void Arrange();
    void Draw(Painter& painter) const;

    /// The topmost object that stops the pointer at this point of the screen: a widget, else a world sprite.
    Ref<SceneObject> HitTest(Vec2 point) const;
    /// Whether `area` is hidden, or lies wholly behind something that stops the pointer.
    bool IsCovered(const Graphic& area) const;

    Ref<InputField> Focus() const { return focus_; }
    /// Ends the edit of the field that had the focus.
    void SetFocus(Ref<InputField> field);

    void AddRoot(Canvas& canvas);
    void AddWorldTarget(PointerTarget& target);
    void AddArranger(Ref<Component> component, Arranger& arranger);

private:
    /// What an object takes from those above it.
    struct Inherited {
        int order = 0;
        Color color;
        std::optional<Rect> clip;
        bool catchesPointer = true;
    };
    struct Shown {
        Graphic* graphic;
        Inherited inherited;

        bool CatchesPointer() const { return graphic->catchesPointer && inherited.catchesPointer; }
    };
    struct ArrangerEntry {
        Ref<Component> component;
        Arranger* arranger;
        int depth;
    };

    /// Back to front.
    std::vector<Shown> ShownGraphics() const;
    static void Collect(const SceneObject& object, Inherited inherited, std::vector<Shown>& shown);
    Ref<SceneObject> HitWorld(Vec2 point) const;
    void Deliver(const InputEvent& event);

    std::vector<Ref<Canvas>> roots_;
    std::vector<Ref<PointerTarget>> worldTargets_;
    std::vector<ArrangerEntry> arrangers_;
    PointerRouter router_;
    Ref<InputField> focus_;
};

} // namespace engine
