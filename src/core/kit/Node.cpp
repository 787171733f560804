/*
 * Builds named child objects with their frames and components: groups, masks, screens, dialogs,
 * flows, lists, pictures and labels. `Group` creates the child and applies its place; `Image` and
 * `Label` go through it after filling in a size that was left out, and the larger widgets are put
 * together from these. Callers go on building from the returned handle, which for `Bar` and
 * `Counter` is an inner part, not the outermost object.
 */
#include "core/kit/Node.h"

#include "core/kit/Placing.h"
#include "core/language/AutoLanguageText.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/LayoutGroup.h"

using namespace engine;

namespace {

constexpr float kOutlineShare = 0.11f;
constexpr float kLineShare = 1.5f;
constexpr float kSmallestShare = 0.45f;
constexpr float kUsualLabelWidth = 240;

Node Flow(const Node& node, LayoutGroup::Flow flow, const FlowLook& look) {
    const auto layout = node.Add<LayoutGroup>();
    layout->flow = flow;
    layout->spacing = Vec2(look.spacing);
    layout->padding = Vec2(look.padding);
    layout->align = PointOf(look.align);
    layout->columns = look.columns;
    layout->fitsContent = look.fit;
    return node;
}

TextStyle StyleOf(const TextLook& look) {
    const bool left = look.align == Align::Left || look.align == Align::TopLeft;
    const bool top = look.align == Align::Top || look.align == Align::TopLeft;
    TextStyle style;
    style.size = look.size;
    // The smallest size that shrinking may reach: a 24 unit text stops at 10.8.
    style.minSize = look.shrink ? look.size * kSmallestShare : 0;
    style.bold = look.bold;
    style.wrap = look.wrap;
    style.markup = look.markup;
    style.horizontal = left                         ? HorizontalAlign::Left
                       : look.align == Align::Right ? HorizontalAlign::Right
                                                    : HorizontalAlign::Centre;
    style.vertical = top ? VerticalAlign::Top : VerticalAlign::Middle;
    style.outlineColor = Palette::Ink;
    style.outlineWidth = look.outlined ? look.size * kOutlineShare : 0;
    return style;
}

} // namespace

Node Node::Canvas(std::string name, int order) {
    // `engine::` is needed here and below because inside `Node` the plain name means the method,
    // not the component.
    const auto canvas = SceneObject::Create(std::move(name))->Add<engine::Canvas>();
    canvas->order = order;
    canvas->FitToScreen();
    return canvas->Object();
}

Node Node::Hidden() const {
    object_->SetActive(false);
    return *this;
}

// The graphic is what stops the pointer and the target is what hears it. Both are reused if
// present, so calling this again is harmless.
Ref<PointerTarget> Node::Pointer() const {
    object_->GetOrAdd<Graphic>()->catchesPointer = true;
    return object_->GetOrAdd<PointerTarget>();
}

Node Node::Group(std::string name, const Place& place) const {
    const Node child = SceneObject::Create(std::move(name), Object());
    Apply(place, *child.Frame());
    return child;
}

Node Node::Mask(std::string name, const Place& place) const {
    const Node mask = Group(std::move(name), place);
    mask.Frame()->masksChildren = true;
    return mask;
}

Node Node::Screen(std::string name, Color backdrop) const {
    const auto screen = Solid(std::move(name), backdrop);
    screen->catchesPointer = true;
    return screen.Hidden();
}

Node Node::Dialog(const DialogLook& look) const {
    // The panel catches the pointer, so a click on its bare surface does not go through to what
    // lies behind.
    const Node panel =
        Image("Panel", look.dark ? "kit/panel_dark" : "kit/panel", {.size = look.size}, {.catchesPointer = true});
    if (look.title.empty()) return panel;

    // Leaves 55 units on either side of the ribbon, up to a width of 420: a panel of 500 gets 390,
    // one of 600 gets 420.
    const float width = std::min(look.size.x - 110, 420.0f);
    // Of its 72 units of height, 28 stand out above the panel and 44 cover the panel's top.
    const Node ribbon = panel.Image("Ribbon", "kit/ribbon", {Anchor::Top, {0, 28}, {width, 72}});
    // The bottom margin is 16 larger than the top one, which puts the title 8 units above the
    // ribbon's middle.
    ribbon.Label("Text", Place::Filling({44, 4, 44, 20}), {.text = look.title, .size = 30, .outlined = true});
    return panel;
}

Node Node::Row(std::string name, const Place& place, const FlowLook& look) const {
    return Flow(Group(std::move(name), place), LayoutGroup::Flow::Row, look);
}

Node Node::Column(std::string name, const Place& place, const FlowLook& look) const {
    return Flow(Group(std::move(name), place), LayoutGroup::Flow::Column, look);
}

Node Node::Grid(std::string name, const Place& place, const FlowLook& look) const {
    return Flow(Group(std::move(name), place), LayoutGroup::Flow::Grid, look);
}

Widget<ScrollView> Node::List(std::string name, const Place& place, ListKind kind, FlowLook look) const {
    const Node view = Mask(std::move(name), place);
    // Catches the pointer over the whole view, gaps between the rows included.
    view.Add<Graphic>()->catchesPointer = true;
    const auto scroll = view.Add<ScrollView>();
    scroll->horizontal = kind == ListKind::Row;
    scroll->vertical = !scroll->horizontal;

    // Overrides the caller's choice: the content must grow with its rows, or there would be
    // nothing beyond the view to scroll to.
    look.fit = true;
    // The content stretches across the scrolling direction and starts at the view's left or top
    // edge.
    const Node content = kind == ListKind::Row      ? view.Row("Content", {Anchor::LeftEdge}, look)
                         : kind == ListKind::Column ? view.Column("Content", {Anchor::TopEdge}, look)
                                                    : view.Grid("Content", {Anchor::TopEdge}, look);
    scroll->content = content.Frame();
    if (scroll->vertical) {
        // The thumb hangs on the view rather than the content, so it is neither laid out as a row
        // nor scrolled away. A sideways list has none.
        const Place edge{.anchor = Anchor::RightEdge, .size = {4, 0}};
        scroll->thumb = view.Solid("Thumb", Palette::Faded.WithAlpha(0.6f), edge).Frame();
    }
    return Widget(scroll);
}

Widget<Image> Node::Image(std::string name, std::string_view sprite, const Place& place, const ImageLook& look) const {
    const SpritePtr picture = Resources::LoadSprite(sprite);
    // Without a picture the usual size is zero, so such an image needs a size or a stretching
    // anchor in `place`.
    const auto image = Group(std::move(name), OrSize(place, picture ? picture->size : Vec2{})).Add<engine::Image>();
    image->SetSprite(picture);
    image->SetColor(look.color);
    image->keepsAspect = look.keepAspect;
    image->catchesPointer = look.catchesPointer;
    return Widget(image);
}

Widget<Image> Node::Solid(std::string name, Color color, const Place& place) const {
    const auto image = Image(std::move(name), {}, place, {.color = color});
    image->solid = true;
    return image;
}

Widget<Label> Node::Label(std::string name, const Place& place, const TextLook& look) const {
    // The usual height follows the text: 24 units of text get a label 36 high.
    const Node node = Group(std::move(name), OrSize(place, {kUsualLabelWidth, look.size * kLineShare}));
    const auto label = node.Add<engine::Label>();
    label->style = StyleOf(look);
    label->SetColor(look.color.value_or(look.outlined ? Color::White : Palette::Ink));
    label->SetText(look.text);
    // A label built empty gets no translating component, so what code writes there later is not
    // taken for a key.
    if (!look.text.empty()) node.Add<AutoLanguageText>();
    return Widget(label);
}

// The returned "Fill" lies 4 units inside the track. Hiding or moving the result leaves the track
// where it is.
Widget<Image> Node::Bar(std::string name, const Place& place, Color color) const {
    const Node track = Image(std::move(name), "kit/bar_track", OrSize(place, {240, 28}));
    const auto fill = track.Image("Fill", "kit/bar_fill", Place::Filling(4), {.color = color});
    fill->fillFrom = FillFrom::Left;
    fill->SetFill(0);
    return fill;
}

Widget<Label> Node::Counter(std::string name, std::string_view icon, const Place& place) const {
    const Node pill = Image(std::move(name), "kit/pill", OrSize(place, {150, 40}));
    // Measured on the finished pill, so the icon follows a size given by the caller. At 40 high it
    // is 46 and stands out 3 units above and below.
    const float iconSize = pill.Frame()->Size().y * 1.15f;
    pill.Image("Icon", icon, {Anchor::Left, {-6, 0}, Vec2(iconSize)}, {.keepAspect = true});
    // With an icon of 46 starting at -6, the icon ends at 40 and the text starts at 44.
    return pill.Label("Text", Place::Filling({iconSize - 2, 0, 14, 0}), {.size = 22, .color = Color::White});
}
