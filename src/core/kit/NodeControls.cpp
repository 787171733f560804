/*
 * Builds the kit's controls: buttons, check boxes, tabs, sliders, text fields and dropdowns. A
 * control starts as a picture or a group that catches the pointer, gets its engine component, and
 * then has its visible parts built as children and handed to that component. The buttons share
 * `PictureButton`, and `AddFace` lays out the icon and text of buttons and tabs. A dropdown's rows
 * are not built with it: it gets `BuildOptions` as a function that makes the list from its
 * options.
 */
#include <limits>

#include "core/kit/Node.h"
#include "core/kit/Placing.h"
#include "engine/audio/Audio.h"

using namespace engine;

namespace {

constexpr Vec2 kButtonSize{190, 64};
constexpr Vec2 kFieldSize{280, 52};
constexpr float kOptionHeight = 46;

std::string_view SpriteOf(Tone tone) {
    // Indexed by the value of `Tone`, so the order must match the enum, and a new tone needs its
    // sprite at the same position.
    constexpr std::string_view kSprites[] = {"kit/button_green", "kit/button_blue", "kit/button_amber",
                                             "kit/button_red", "kit/button_plain"};
    return kSprites[static_cast<int>(tone)];
}

/// An "Icon" at the left, if there is one, and a "Text" in the room that remains, a little apart from it. An icon alone
/// stands in the middle.
void AddFace(const Node& node, std::string_view icon, const TextLook& text) {
    // `kLip` is kept free at the bottom. It raises both icon and text by half of it, 2.5 units, so
    // they stay level with each other.
    constexpr float kSide = 12, kLip = 5, kGap = 6;
    const float iconSize = icon.empty() ? 0 : node.Frame()->Size().y * 0.62f;
    if (!icon.empty()) {
        // Without text, the icon is centred on a narrow face only. At 64 high it is 39.68 wide, so
        // the limit is 119.04: a button 100 wide centres it, one of 190 keeps it left.
        const Anchor anchor =
            text.text.empty() && node.Frame()->Size().x < 3 * iconSize ? Anchor::Centre : Anchor::Left;
        node.Image("Icon", icon, {anchor, {anchor == Anchor::Left ? kSide : 0, kLip / 2}, Vec2(iconSize)},
                   {.keepAspect = true});
    }
    // At 64 high, an icon puts the text's start at 12 + 39.68 + 6 = 57.68. The label is built even
    // for an empty text, so code can find "Text" and fill it.
    const float before = icon.empty() ? kSide : kSide + iconSize + kGap;
    node.Label("Text", Place::Filling({before, 0, kSide, kLip}), text);
}

Ref<SceneObject> BuildOptions(Dropdown& dropdown) {
    const Node list = Node(dropdown.Object()).Group("Options");
    // A canvas of its own with the highest order draws the list over the other canvases, whatever
    // screen the dropdown is on.
    list.Add<Canvas>()->order = std::numeric_limits<int>::max();
    // An invisible button of 9088×5120 around the dropdown, so a click beside the list closes it
    // even when the dropdown stands near a screen edge.
    list.PictureButton("Outside", {}, {.size = 8.0f * Canvas::kLayoutSize}).OnClick(&dropdown, &Dropdown::Close);

    // The pivot at the top middle hangs the panel from the dropdown's lower edge, and it grows
    // downwards as rows are added.
    const Node panel = list.Column("Rows", {.anchor = Anchor::BottomEdge, .pivot = Vec2{0.5f, 1}},
                                   {.spacing = 0, .padding = 8, .fit = true});
    const auto backing = panel.Add<Image>();
    backing->SetSprite("kit/field");
    // Catches clicks on the 8 unit rim around the rows, which would otherwise reach "Outside" and
    // close the list.
    backing->catchesPointer = true;

    // The 16 is the panel's padding on both sides: a dropdown 280 wide gets rows of 264.
    const Vec2 rowSize{list.Frame()->Size().x - 16, kOptionHeight};
    for (int index = 0; const std::string& option : dropdown.options) {
        const auto row = panel.PictureButton("Option" + std::to_string(index), "kit/rounded", {.size = rowSize});
        // The highlight is decided while the list is built and does not follow a later change of
        // value.
        row.Object().Get<Image>()->SetColor(index == dropdown.Value() ? Palette::Sun : Color::White);
        // Set after building, not through the look, so the option gets no translating component
        // and is shown as it is.
        row.Label("Text", Place::Filling({10, 0, 10, 0}), {.size = 22, .align = Align::Left})->SetText(option);
        // `index` is captured by value because the loop goes on changing it. The dropdown is
        // captured by reference and must outlive the row's handler.
        row.OnClick(&dropdown, [&dropdown, index] { dropdown.Choose(index); });
        ++index;
    }
    return list;
}

} // namespace

// The other buttons here are built on this one, so they share its click sound; callers add their
// own handlers beside it.
Widget<Button> Node::PictureButton(std::string name, std::string_view sprite, const Place& place) const {
    const auto button = Image(std::move(name), sprite, place, {.catchesPointer = true}).Add<engine::Button>();
    button->clicked.Add([] { engine::Audio::Play("ui/click"); });
    return Widget(button);
}

Widget<Button> Node::Button(std::string name, const Place& place, const ButtonLook& look) const {
    const auto button = PictureButton(std::move(name), SpriteOf(look.tone), OrSize(place, kButtonSize));
    AddFace(button, look.icon, {.text = look.text, .size = look.textSize, .outlined = true});
    return button;
}

Widget<Button> Node::IconButton(std::string name, std::string_view icon, const Place& place,
                                std::string caption) const {
    const auto button = PictureButton(std::move(name), "kit/button_round", OrSize(place, {72, 72}));
    const Vec2 size = button.Frame()->Size();
    // On the usual 72 unit button the icon is 47.52 wide and sits 2.16 above the middle.
    button.Image("Icon", icon, {.at = {0, size.y * 0.03f}, .size = size * 0.66f}, {.keepAspect = true});
    if (!caption.empty()) {
        // The caption reaches 14 units below the button and overlaps its lowest 12. It is also 11
        // wider on either side.
        button.Label("Text", {Anchor::Bottom, {0, -14}, {size.x + 22, 26}},
                     {.text = std::move(caption), .size = 18, .outlined = true});
    }
    return button;
}

Widget<Button> Node::CloseButton(std::string name) const {
    // Stands out 14 units beyond the corner both ways, at the picture's own size.
    return PictureButton(std::move(name), "kit/close", {Anchor::TopRight, {14, 14}});
}

Widget<Toggle> Node::CheckBox(std::string name, const Place& place, std::string text) const {
    constexpr float kBox = 44;
    const Node node = Group(std::move(name), OrSize(place, {text.empty() ? kBox : 260, kBox}));
    // The graphic spans the whole widget, so pressing the text works as well as pressing the box.
    node.Add<Graphic>()->catchesPointer = true;
    const auto toggle = node.Add<Toggle>();
    toggle->offLook = node.Image("Off", "kit/check_off", {Anchor::Left});
    toggle->onLook = node.Image("On", "kit/check_on", {Anchor::Left});
    if (!text.empty())
        node.Label("Text", Place::Filling({kBox + 10, 0, 0, 0}),
                   {.text = std::move(text), .size = 22, .align = Align::Left});
    return Widget(toggle);
}

Widget<Toggle> Node::Tab(std::string name, const Place& place, std::string text, std::string_view icon) const {
    const Node node = Image(std::move(name), "kit/tab_off", OrSize(place, {150, 52}), {.catchesPointer = true});
    const auto toggle = node.Add<Toggle>();
    toggle->onLook = node.Image("On", "kit/tab_on", Place::Filling());
    AddFace(node, icon, {.text = std::move(text), .size = 22});
    // The group sits on the parent, not on the tab: the first tab creates it and later ones join.
    // Sets of tabs that should not affect each other need separate parents.
    Object().GetOrAdd<ToggleGroup>()->Add(toggle);
    return Widget(toggle);
}

Widget<Slider> Node::Slider(std::string name, const Place& place, const SliderLook& look) const {
    const Node node = Group(std::move(name), OrSize(place, {280, 40}));
    node.Add<Graphic>()->catchesPointer = true;
    // Negative margins carry the track 14 units past the slider at either end, and the fill 10,
    // which leaves a rim of 4 at the ends. A slider 280 wide has a track of 308.
    node.Image("Track", "kit/bar_track", {.anchor = Anchor::MiddleBand, .margin = {-14, 0, -14, 0}});

    const auto slider = node.Add<engine::Slider>();
    slider->fill = node.Image("Fill", "kit/bar_fill", {.anchor = Anchor::MiddleBand, .margin = {-10, 0, -10, 0}},
                              {.color = look.color})
                       .Frame();
    slider->handle = node.Image("Knob", "kit/knob", {}, {.catchesPointer = true}).Frame();
    slider->min = look.min;
    slider->max = look.max;
    // Comes last, when the parts and the range that the value is shown against are in place.
    slider->SetValueSilently(look.value);
    return Widget(slider);
}

Widget<InputField> Node::Field(std::string name, const Place& place, const FieldLook& look) const {
    const Node node = Image(std::move(name), "kit/field", OrSize(place, kFieldSize), {.catchesPointer = true});
    const float inset = look.multiline ? 12 : 4;
    // Cuts off typed text that is longer than the field.
    const Node window = node.Mask("Window", Place::Filling({14, inset, 14, inset}));

    TextLook text{.size = look.textSize,
                  .align = look.multiline ? Align::TopLeft : Align::Left,
                  .bold = false,
                  .wrap = look.multiline};
    TextLook hint = text;
    hint.text = look.hint;
    hint.color = Palette::Faded;
    // Must follow the copy into `hint`: a long hint still shrinks to fit, while typed text keeps
    // its size and runs on under the window's edge.
    text.shrink = false;

    const auto field = node.Add<InputField>();
    field->placeholder = window.Label("Hint", Place::Filling(), hint);
    field->selection = window.Solid("Selection", Palette::Sky.WithAlpha(0.45f), {}).Hidden().Frame();
    field->label = window.Label("Text", Place::Filling(), text);
    // Slightly taller than the text: 24.2 units for the usual size of 22.
    field->caret = window.Solid("Caret", Palette::Ink, {.size = {2, look.textSize * 1.1f}}).Frame();
    field->maxLength = look.maxLength;
    field->multiline = look.multiline;
    return Widget(field);
}

Widget<Dropdown> Node::Dropdown(std::string name, const Place& place, std::vector<std::string> options) const {
    const Node node = Image(std::move(name), "kit/field", OrSize(place, kFieldSize), {.catchesPointer = true});
    node.Image("Arrow", "kit/arrow_down", {Anchor::Right, {-12, 0}});

    const auto dropdown = node.Add<engine::Dropdown>();
    // The 50 units on the right keep the caption clear of the arrow. It is built empty, so the
    // option written there is not translated.
    dropdown->caption = node.Label("Text", Place::Filling({18, 0, 50, 0}), {.size = 22, .align = Align::Left});
    dropdown->options = std::move(options);
    dropdown->buildList = BuildOptions;
    return Widget(dropdown);
}
