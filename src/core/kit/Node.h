#pragma once

#include "core/Prelude.h"
#include "core/kit/Looks.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

template <class T>
class Widget;

/// A scene object, seen as a place to build on. Each operation adds a named child from the kit and returns it, so a
/// layout reads like the screen it makes; `ui/screens/ScreensLayout.cpp` is the model.
///
/// Build inside a scene's function or through `engine::Instantiate`, so that nothing wakes half-made.
class Node {
public:
    Node(Ref<SceneObject> object) : object_(std::move(object)) {}
    Node(SceneObject& object) : object_(object) {}

    /// A new canvas over the whole screen. A higher `order` is drawn later.
    static Node Canvas(std::string name, int order = 0);

    SceneObject& Object() const { return *object_; }
    operator Ref<SceneObject>() const { return object_; }
    Ref<UiRect> Frame() const { return object_->GetOrAdd<UiRect>(); }
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) const {
        return object_->Add<T>(std::forward<Args>(args)...);
    }
    /// A part of this widget by its path, such as a button's "Text" or "Icon".
    template <class T>
    Ref<T> Part(std::string_view path) const {
        return object_->FindChild(path)->Get<T>();
    }
    /// Starts it inactive.
    Node Hidden() const;
    /// Makes this object stop the pointer and hear it.
    Ref<PointerTarget> Pointer() const;

    // Structure.
    Node Group(std::string name, const Place& place = Place::Filling()) const;
    /// Shows only what lies inside it.
    Node Mask(std::string name, const Place& place) const;
    /// Covers its parent, stops the pointer and starts hidden.
    Node Screen(std::string name, Color backdrop = Palette::Dusk) const;
    /// A centred "Panel", with its title ("Ribbon/Text") on a ribbon that takes its top 44 units.
    Node Dialog(const DialogLook& look) const;
    Node Row(std::string name, const Place& place, const FlowLook& look = {}) const;
    Node Column(std::string name, const Place& place, const FlowLook& look = {}) const;
    Node Grid(std::string name, const Place& place, const FlowLook& look = {}) const;
    /// Its rows go under `view->content->Object()`.
    Widget<ScrollView> List(std::string name, const Place& place, ListKind kind = ListKind::Column,
                            FlowLook look = {}) const;

    // Things to see.
    /// `sprite` is a path under assets/art, or empty when code sets it.
    Widget<::Image> Image(std::string name, std::string_view sprite, const Place& place = {},
                          const ImageLook& look = {}) const;
    /// A rectangle of plain colour.
    Widget<::Image> Solid(std::string name, Color color, const Place& place = Place::Filling()) const;
    Widget<::Label> Label(std::string name, const Place& place, const TextLook& look = {}) const;
    /// A progress bar; the result is its "Fill", for `SetFill`.
    Widget<::Image> Bar(std::string name, const Place& place, Color color = Palette::Leaf) const;
    /// An icon and an amount on a dark pill; the result is the amount's "Text".
    Widget<::Label> Counter(std::string name, std::string_view icon, const Place& place) const;

    // Controls.
    Widget<::Button> Button(std::string name, const Place& place, const ButtonLook& look) const;
    /// A round button with an icon, and a caption under it if one is given.
    Widget<::Button> IconButton(std::string name, std::string_view icon, const Place& place,
                                std::string caption = {}) const;
    /// Any picture as a button; with an empty `sprite`, an invisible one.
    Widget<::Button> PictureButton(std::string name, std::string_view sprite, const Place& place) const;
    /// The red cross on this panel's upper right corner.
    Widget<::Button> CloseButton(std::string name = "Close") const;
    Widget<Toggle> CheckBox(std::string name, const Place& place, std::string text = {}) const;
    /// The tabs of one parent switch each other off.
    Widget<Toggle> Tab(std::string name, const Place& place, std::string text, std::string_view icon = {}) const;
    Widget<::Slider> Slider(std::string name, const Place& place, const SliderLook& look = {}) const;
    Widget<InputField> Field(std::string name, const Place& place, const FieldLook& look = {}) const;
    /// `options` are shown as they are.
    Widget<::Dropdown> Dropdown(std::string name, const Place& place, std::vector<std::string> options) const;

private:
    Ref<SceneObject> object_;
};

/// A built widget: a `Node` to build on that also converts to a handle of its component.
template <class T>
class Widget : public Node {
public:
    explicit Widget(Ref<T> component) : Node(component->Object()), component_(std::move(component)) {}

    operator Ref<T>() const { return component_; }
    T* operator->() const { return &*component_; }

    Widget Hidden() const {
        Node::Hidden();
        return *this;
    }
    /// The handler takes nothing, or the clicked `SceneObject&`.
    template <class Owner, class F>
    Widget OnClick(const Owner& owner, F handler) const {
        component_->clicked.Add(owner, std::move(handler));
        return *this;
    }
    template <class Owner, class F>
    Widget OnChange(const Owner& owner, F handler) const {
        component_->changed.Add(owner, std::move(handler));
        return *this;
    }

private:
    Ref<T> component_;
};
