/*
 * Builds the coupon event's screen in code and hands its widgets to the components that drive
 * them. BuildPetEvent makes the dialog, its side panel, the pages and the prize reveal.
 * BuildActivityItem makes a single draw page, which PetActivity::Start instantiates once for each
 * open pool. What depends on config or progress, such as counts, dates and pet pictures, stays
 * blank here and is filled in by the components.
 */
#include "core/kit/Motions.h"
#include "lobby/events/ActivityItem.h"
#include "lobby/events/PetActivity.h"
#include "lobby/events/UIPetEvent.h"
#include "lobby/shop/PrizeReveal.h"
#include "ui/activity/ActivityLayout.h"

namespace {

constexpr Vec2 kRingRadii{206, 148};

// The ring runs clockwise and ends at the top, where the tables put the pet.
ActivityItem::Slot BuildSlot(Node page, int index) {
    // Slot 6 comes to 90 - 360, the same direction as 90 and so the top; slot 0 stands at about
    // 38.6 degrees, one step clockwise from there.
    const float degrees = 90 - 360.0f * static_cast<float>(index + 1) / PrizePool::kSlots;
    // The offset of -8 is also that of the draw button in BuildActivityItem, which keeps the ring
    // centred on the button.
    const Vec2 at = kRingRadii * engine::DirectionOf(degrees) + Vec2{0, -8};
    const auto pad = page.Image("Slot" + std::to_string(index), "shop/fittings/pad", {.at = at, .size = {124, 124}});
    // The last value runs from 3.0 for slot 0 to 4.8 for slot 6, so that the pads do not all sway
    // alike.
    pad.Add<Sway>(3.0f, 3 + 0.3f * static_cast<float>(index));
    const auto image = pad.Image("Image", {}, {.size = {80, 80}}, {.keepAspect = true});
    const auto text = pad.Label("Amount", {Anchor::Bottom, {0, -4}, {100, 38}}, {.size = 27, .outlined = true});
    const Node shadow =
        pad.Image("shadow", "kit/disc", {.at = {0, -2}, .size = {88, 88}}, {Palette::Ink.WithAlpha(0.4f)});
    // The tick is a child of the shadow, so it appears and disappears with it.
    shadow.Image("Tick", "icons/tick", {.size = {52, 52}});
    return {pad, image, text, shadow};
}

Ref<PetActivity> BuildPages(Node dialog) {
    // PetActivity scrolls to page i at i / last of the range, which lines up only while the view
    // is exactly as wide as a page.
    const Node view = dialog.Group("Pages", {.at = {160, 8}, .size = kDrawPageSize});
    const auto pages = view.Add<PetActivity>();
    pages->scrollRect = view.List("View", Place::Filling(), ListKind::Row, {.spacing = 0});
    pages->emptyNote =
        view.Label("Empty", {.size = {500, 40}}, {.text = "这个活动暂未开启", .size = 28, .outlined = true});
    pages->coordinate = view.Row("Dots", {Anchor::Bottom, {0, -36}, {200, 20}}, {.spacing = 10});

    const auto arrow = [&](const char* name, const char* icon, bool left) {
        // The handler outlives this call, so it copies the page reference and the direction
        // instead of referring to locals.
        return view.IconButton(name, icon, {Anchor::Bottom, {left ? -130 : 130, -52}, {52, 52}}).OnClick(pages, [=] {
            pages->OnClick(left);
        });
    };
    pages->leftBtn = arrow("Earlier", "icons/left", true);
    pages->rightBtn = arrow("Later", "icons/right", false);
    return pages;
}

void BuildSide(Node dialog, Ref<UIPetEvent> event) {
    const Node side = dialog.Group("Side", {.at = {-322, 0}, .size = {300, 500}});
    event->numTxt = side.Counter("Coupons", "icons/coupon", {.at = {0, 204}, .size = {190, 46}});

    const Node board = side.Image("NextPet", "kit/inset_dark", {.at = {0, 46}, .size = {290, 240}});
    event->petImg = BuildPrizeShowcase(board, {}, {.size = {180, 180}});
    const Place foot{Anchor::Bottom, {0, 10}, {260, 34}};
    event->nextPetTitle =
        board.Label("Title", {Anchor::Top, {0, -10}, {260, 34}}, {.text = "下期宠物", .color = Palette::Sun});
    // Shares its place with the note below; UIPetEvent::ShowNextPet shows at most one of the two.
    event->nextPetDate = board.Label("Days", foot, {.size = 22, .color = Color::White, .markup = true});
    event->allOpenNote =
        board.Label("AllOpen", foot, {.text = "所有奖池均已开启", .size = 21, .color = Palette::Cream});

    // The 60 is typed into the text, while the grant itself is PrizePool::kDrawPrice, so the two
    // have to change together.
    side.Label("Hint", {.at = {0, -106}, .size = {290, 44}},
               {.text = "看视频领60奖券", .size = 21, .color = Palette::Cream});
    const auto video = side.Button("ADBtn", {.at = {0, -170}, .size = {270, 76}}, {{}, Tone::Amber, "icons/video", 30});
    event->ADBtn = video.OnClick(event, &UIPetEvent::OnClick);
    event->ADNum = video.Part<Label>("Text");
    event->activityDate =
        side.Label("Dates", {.at = {0, -234}, .size = {300, 28}}, {.size = 16, .color = Palette::Steel});
}

} // namespace

Ref<ActivityItem> BuildActivityItem(Node pages) {
    const Node page = pages.Image("Pool", "shop/pond", {.size = kDrawPageSize});
    const auto item = page.Add<ActivityItem>();
    for (int i = 0; i < PrizePool::kSlots; ++i) item->slots[i] = BuildSlot(page, i);

    const auto draw = page.Button("Draw", {.at = {0, -8}, .size = {186, 112}}, {.tone = Tone::Red});
    draw.Label("Name", {Anchor::Top, {0, -10}, {160, 42}}, {.text = "抽一次奖", .size = 30, .outlined = true});
    draw.Counter("Price", "icons/coupon", {Anchor::Bottom, {4, 18}, {112, 36}})
        ->SetText(std::to_string(PrizePool::kDrawPrice));
    item->lotteryBtn = draw.OnClick(item, &ActivityItem::OnClick);
    return item;
}

Ref<UIPetEvent> BuildPetEvent(Node parent) {
    const Node screen = parent.Screen("PetEvent");
    const auto event = screen.Add<UIPetEvent>();
    const Node dialog = screen.Dialog({.size = {1020, 570}, .title = "萌宠许愿池", .dark = true});
    dialog.Add<PopIn>();
    BuildSide(dialog, event);
    event->pages = BuildPages(dialog);
    dialog.CloseButton().OnClick(event, &UIPetEvent::OnBack);

    event->getPage = BuildPrizeReveal(screen, "GetPage");
    // Sits on the reveal's stage, so it is seen only along with a prize. The amount is fixed text,
    // whereas the gold paid is Rewards::kDuplicateGold.
    event->conversion = Node(event->getPage->stage)
                            .Label("Conversion", {.at = {0, -130}, .size = {760, 44}},
                                   {.text = "已拥有这顶帽子，换成30金币", .size = 28, .outlined = true});
    return event;
}
