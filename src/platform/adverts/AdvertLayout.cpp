/*
 * Builds the widget trees for the two shapes of an advert: a card with poster and footer, and a
 * narrow banner strip. Both builders start with `AddView`, which makes a hidden canvas that
 * carries an `AdvertView`, then hang pictures, labels and buttons below it. On the way they store
 * in the view the parts that it later animates, fills or switches. The buttons call back into the
 * same view, so it has to exist before they do.
 */
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "platform/adverts/AdvertView.h"

// The widget kit belongs to the game, above this layer, so these layouts put its pictures on bare widgets.

using namespace engine;

namespace {

// Over all the game's screens, and under the notices that stop it.
constexpr int kBannerOrder = 900;
// One above the banner's, so that a card and its backdrop cover a banner that is still up.
constexpr int kCardOrder = 901;

constexpr Color kInk = Color::Hex(0x2b2340);
constexpr Color kFaded = Color::Hex(0x7d7396);
constexpr Color kSun = Color::Hex(0xffd447);
constexpr Color kLeaf = Color::Hex(0x6cc551);
constexpr Color kDusk = Color::Hex(0x17132b, 0.85f);

/// A middle, measured from the parent's, and a size.
struct Box {
    // `y` grows upwards: the card's ribbon at 242 straddles the top edge of a panel 500 high,
    // which lies at 250.
    Vec2 at, size;
};

Ref<SceneObject> AddGroup(SceneObject& parent, std::string name, Box box) {
    const auto object = SceneObject::Create(std::move(name), parent);
    const auto frame = object->Add<UiRect>();
    frame->SetSize(box.size);
    frame->SetAnchoredPosition(box.at);
    return object;
}

Ref<Image> AddImage(SceneObject& parent, std::string name, std::string_view sprite, Box box, Color color = {}) {
    const auto image = AddGroup(parent, std::move(name), box)->Add<Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    return image;
}

/// Light text gets an outline.
Ref<Label> AddLabel(SceneObject& parent, std::string name, std::string_view text, Box box, float size, Color color) {
    const auto label = AddGroup(parent, std::move(name), box)->Add<Label>();
    TextStyle& style = label->style;
    style.size = size;
    style.minSize = size / 2;
    style.bold = true;
    // Wraps just where the box has room for more than two sizes: the card's slogan has 104 against
    // 54 and wraps, its product name has 70 against 92 and stays on one line.
    style.wrap = box.size.y > 2 * size;
    style.horizontal = HorizontalAlign::Centre;
    style.vertical = VerticalAlign::Middle;
    style.outlineColor = kInk;
    // Red alone stands for lightness. `kSun` has 1.0, so size 46 gets an outline of about 5;
    // `kFaded` has 0.49 and just misses one.
    style.outlineWidth = color.r > 0.5f ? size * 0.11f : 0;
    label->SetColor(color);
    label->SetText(text);
    return label;
}

Ref<Button> AddButton(SceneObject& parent, std::string name, std::string_view sprite, Box box, Action onClick) {
    const auto image = AddImage(parent, std::move(name), sprite, box);
    image->catchesPointer = true;
    const auto button = image->Object().Add<Button>();
    button->clicked.Add(button, [onClick] { onClick(); });
    return button;
}

// The view holds references to `slot` and `advert`, so both must outlive it.
Ref<AdvertView> AddView(SceneObject& parent, std::string name, int order, const AdvertSlot& slot,
                        const HouseAdvert& advert) {
    const auto object = SceneObject::Create(std::move(name), parent);
    const auto canvas = object->Add<Canvas>();
    canvas->order = order;
    canvas->FitToScreen();
    object->SetActive(false);
    return object->Add<AdvertView>(slot, advert);
}

// Both builders need this: `AdvertView::Play` rocks `view->picture` as soon as the advert opens.
void AddPicture(SceneObject& parent, const Ref<AdvertView>& view, const HouseAdvert& advert, Box box) {
    const auto button = AddButton(parent, "AdvertPicture", advert.picture, box, {view, &AdvertView::OnPicturePressed});
    button->shadesItself = false;
    view->picture = button->Object();
}

void AddBackdrop(SceneObject& canvas) {
    const auto backdrop = AddImage(canvas, "Backdrop", {}, {}, kDusk);
    backdrop->solid = true;
    backdrop->catchesPointer = true;
    // Anchored to the canvas's corners with no offsets, it fills any screen, and the empty box it
    // was made with no longer matters.
    backdrop->Frame().SetAnchors({0, 0}, {1, 1}, {0.5f, 0.5f});
    backdrop->Frame().SetOffsets({}, {});
}

void AddPoster(SceneObject& panel, const Ref<AdvertView>& view, const HouseAdvert& advert, Translator translate) {
    SceneObject& poster = AddImage(panel, "Poster", "adverts/poster", {{0, 28}, {760, 340}}, advert.backdrop)->Object();
    const auto rays = AddImage(poster, "Rays", "kit/rays", {{-200, 0}, {330, 330}}, Color::White.WithAlpha(0.6f));
    // A full turn at an even pace ends where it began, so the loop shows no seam; real time keeps
    // it turning while the game is paused.
    Tween::RotateBy(rays->Object(), -360, 16).Ease(Ease::Linear).Loop().RealTime();
    AddPicture(poster, view, advert, {{-200, 0}, {300, 300}});

    // The text column is 390 wide around 160, so it starts at -35, clear of the picture, which
    // ends at -50.
    AddLabel(poster, "Product", translate(advert.product), {{160, 104}, {390, 70}}, 46, kSun);
    SceneObject& bubble = AddImage(poster, "Bubble", "kit/bubble", {{160, -10}, {380, 140}})->Object();
    AddLabel(bubble, "Slogan", translate(advert.slogan), {{0, 8}, {336, 104}}, 27, kInk);
    // The star is added after translating, so that the text looked up is the bare one.
    AddLabel(poster, "SmallPrint", "* " + translate(advert.smallPrint), {{160, -122}, {390, 30}}, 18, Color::White);
}

void AddFooter(SceneObject& panel, const Ref<AdvertView>& view, Translator translate) {
    const bool rewarded = view->Slot().format == AdvertFormat::Rewarded;
    // Countdown and button share one place, because just one of them is active at a time:
    // `AdvertView::Complete` swaps them.
    const Vec2 place{0, -188};

    SceneObject& countdown = *AddGroup(panel, "Countdown", {place, {560, 70}});
    AddLabel(countdown, "Hint", translate(rewarded ? "看完即可获得奖励" : "广告后马上回来"), {{30, 17}, {480, 30}}, 20,
             kFaded);
    SceneObject& track = AddImage(countdown, "Track", "kit/bar_track", {{30, -15}, {480, 28}})->Object();
    view->progress = AddImage(track, "Fill", "kit/bar_fill", {{}, {472, 20}}, kLeaf);
    view->progress->SetFill(0);
    SceneObject& disc = AddImage(countdown, "Disc", "kit/button_round", {{-250, 0}, {62, 62}})->Object();
    view->secondsLeft = AddLabel(disc, "Seconds", {}, {{0, 3}, {50, 50}}, 32, Color::White);
    view->countdown = countdown;

    view->done =
        AddButton(panel, "AdvertDone", "kit/button_green", {place, {300, 66}}, {view, &AdvertView::Close})->Object();
    AddLabel(*view->done, "Text", translate(rewarded ? "收下奖励" : "回到游戏"), {{0, 3}, {270, 46}}, 26, Color::White);
    view->done->SetActive(false);
}

} // namespace

Ref<AdvertView> BuildAdvertCard(SceneObject& parent, const AdvertSlot& slot, const HouseAdvert& advert,
                                Translator translate) {
    const auto view = AddView(parent, "AdvertCard", kCardOrder, slot, advert);
    // Added first, so that it lies under everything else of the card.
    AddBackdrop(view->Object());
    SceneObject& panel = AddImage(view->Object(), "Card", "kit/panel", {{0, -10}, {820, 500}})->Object();
    view->panel = panel;
    AddPoster(panel, view, advert, translate);
    AddFooter(panel, view, translate);

    SceneObject& ribbon = AddImage(panel, "Ribbon", "kit/ribbon", {{0, 242}, {460, 72}})->Object();
    AddLabel(ribbon, "Text", translate("鹅的好物"), {{0, 8}, {372, 48}}, 28, Color::White);
    // Unlike the footer's button this one is there from the start, so a card can be closed before
    // it is complete.
    AddButton(panel, "AdvertClose", "kit/close", {{396, 236}, {56, 56}}, {view, &AdvertView::Close});
    return view;
}

Ref<AdvertView> BuildAdvertBanner(SceneObject& parent, const AdvertSlot& slot, const HouseAdvert& advert,
                                  Translator translate) {
    // It stands in the gap that the lobby leaves between its chat line and its start button.
    constexpr Vec2 kSize{360, 64};
    constexpr float kRightOfCentre = 36;
    // A banner gets no countdown parts; `AdvertView::Update` returns before it would touch them.
    const auto view = AddView(parent, "AdvertBanner", kBannerOrder, slot, advert);
    const auto image = AddImage(view->Object(), "Strip", "adverts/poster", {{}, kSize}, advert.backdrop);
    image->Frame().SetAnchors({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f});
    // Anchored to the middle of the bottom edge; half the height plus 2 is 34, which leaves a gap
    // of 2 below the strip.
    image->Frame().SetAnchoredPosition({kRightOfCentre, kSize.y / 2 + 2});

    SceneObject& strip = image->Object();
    view->panel = strip;
    AddPicture(strip, view, advert, {{-146, 4}, {64, 64}});
    AddLabel(strip, "Product", translate(advert.product), {{8, 15}, {236, 26}}, 19, kSun);
    AddLabel(strip, "Slogan", translate(advert.slogan), {{8, -12}, {236, 34}}, 14, kInk);
    AddButton(strip, "AdvertBannerClose", "kit/close", {{156, 0}, {32, 32}}, {view, &AdvertView::Close});
    return view;
}
