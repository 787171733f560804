/*
 * Builds the picture book from the data of TutorialPages. Each page becomes a title, a small scene
 * and a text, and all pages lie on top of one another in one window until Teaching shows just one.
 * A scene is painted from back to front, so the order of calls in BuildScene decides what covers
 * what.
 */
#include "core/kit/Node.h"
#include "match/figure/AvatarLayout.h"
#include "ui/tutorial/Teaching.h"
#include "ui/tutorial/TutorialPages.h"

namespace {

constexpr Vec2 kSceneSize{760, 300};
constexpr float kFloorTile = 152;
constexpr Vec2 kWallTile{76, 114};

// The pivot is the middle of the bottom edge, so `at` is where a thing touches the ground, and
// scaling makes it grow upwards from there.
Place Standing(Vec2 at, Vec2 size = {}) {
    return {.at = at, .size = size, .pivot = Vec2{0.5f, 0}};
}

void BuildRoom(Node scene, const TutorialPage& page) {
    // 760 / 152 gives five columns. Two rows reach 304, and the scene's mask cuts off the 4 above
    // its height of 300.
    for (float x = 0; x < kSceneSize.x; x += kFloorTile) {
        for (const float y : {0.0f, kFloorTile})
            scene.Image("Floor", "maps/floors/" + page.floor, {Anchor::BottomLeft, {x, y}, Vec2(kFloorTile)});
    }
    // Ten tiles of 76 fill the width. Drawn after the floor, they cover its upper part.
    for (float x = 0; x < kSceneSize.x; x += kWallTile.x)
        scene.Image("Wall", "maps/walls/" + page.wall, {Anchor::TopLeft, {x, 0}, kWallTile});
}

void BuildThings(Node scene, const std::vector<TutorialPage::Thing>& things) {
    for (const TutorialPage::Thing& thing : things) {
        const auto picture = scene.Image("Thing", thing.sprite, Standing(thing.at));
        picture.Object().SetLocalScale(thing.scale);
        // 0 is a valid colour, so the test is against negative numbers.
        if (thing.colorIdx >= 0) picture->material = FigureArt::Plumage(thing.colorIdx);
    }
}

void BuildScene(Node parent, const TutorialPage& page) {
    // The frame is 12 larger each way, 772×312, which leaves a rim of 6 around the scene.
    const Node frame =
        parent.Image("Frame", "kit/rounded", {Anchor::Top, {0, -48}, kSceneSize + 12.0f}, {.color = Palette::Ink});
    const Node scene = frame.Mask("Scene", {.size = kSceneSize});
    BuildRoom(scene, page);
    BuildThings(scene, page.behind);
    for (const TutorialPage::Bird& bird : page.birds) {
        const auto avatar = BuildActorAvatar(scene, "Bird", Standing(bird.at, {130, 175}), {.breathes = true});
        avatar->SetSpecies(bird.species);
        avatar->UpdateView(bird.look);
        // Mirrors the bird about its pivot, the middle of its feet, so it turns without leaving
        // its place.
        if (bird.facesLeft) avatar.Object().SetLocalScale({-1, 1});
    }
    // Comes after the birds, so that these things cover them.
    BuildThings(scene, page.inFront);
    for (const TutorialPage::Remark& remark : page.remarks) {
        const Node bubble = scene.Image("Remark", "kit/bubble", Standing(remark.at, {88, 80}));
        bubble.Image("Icon", remark.icon, {.at = {1, 6}, .size = {52, 52}});
    }
    if (page.showsWalkKeys) BuildWalkKeys(scene, Standing({-240, -105}));
}

Node BuildPage(Node parent, const TutorialPage& page, size_t index) {
    const Node node = parent.Group("Page" + std::to_string(index));
    node.Label("Title", {Anchor::Top, {}, {kSceneSize.x, 44}}, {.text = page.title, .size = 30});
    BuildScene(node, page);
    node.Label("Text", {Anchor::Bottom, {}, {kSceneSize.x, 92}},
               {.text = page.text, .size = 21, .bold = false, .wrap = true});
    return node;
}

} // namespace

Node BuildWalkKeys(Node parent, const Place& place) {
    constexpr float kKey = 50;
    const Node keys = parent.Group("WalkKeys", place);
    // Replaces any size in `place`, so callers need to give only a position. Three keys by two
    // make 150×100.
    keys.Frame()->SetSize({3 * kKey, 2 * kKey});
    // W stands above S in the middle column; A, S and D fill the bottom row from 0 to 150. Each
    // letter also names its key's object.
    const std::pair<const char*, Anchor> caps[] = {
        {"W", Anchor::Top}, {"A", Anchor::BottomLeft}, {"S", Anchor::Bottom}, {"D", Anchor::BottomRight}};
    for (const auto& [letter, anchor] : caps) {
        const Node cap = keys.Image(letter, "hud/actions/key", {anchor, {}, Vec2(kKey)});
        cap.Label("Letter", Place::Filling({0, 0, 0, 7}), {.size = 24})->SetText(letter);
    }
    return keys;
}

Ref<Teaching> BuildTeaching(Node parent) {
    const Node screen = parent.Screen("Teaching");
    const auto book = screen.Add<Teaching>();
    const Node dialog = screen.Dialog({.size = {960, 560}, .title = "玩法介绍"});

    // The mask cuts off a page at the window's edge while it glides in from the side.
    const Node window = dialog.Mask("Pages", Place::Filling({84, 46, 84, 58}));
    const Node dots = dialog.Row("Dots", {Anchor::Bottom, {0, 34}, {300, 16}}, {.spacing = 12});
    for (const TutorialPage& page : TutorialPages()) {
        // The size is read before the page is added, so the first is "Page0" and each number
        // equals the index in PIC. The dot is added in the same pass, because TurnTo uses one
        // index for both.
        book->PIC.push_back(BuildPage(window, page, book->PIC.size()));
        book->dots.push_back(dots.Image("Dot", "kit/disc", {.size = {14, 14}}));
    }
    // Left must come first: TurnTo disables entry 0 at the first page and entry 1 at the last.
    book->buttons = {dialog.IconButton("BTN_LEFT", "icons/left", {Anchor::Left, {20, 30}, {64, 64}})
                         .OnClick(book, &Teaching::OnClick),
                     dialog.IconButton("BTN_RIGHT", "icons/right", {Anchor::Right, {-20, 30}, {64, 64}})
                         .OnClick(book, &Teaching::OnClick)};
    dialog.CloseButton("BTN_CLOSE").OnClick(book, &Teaching::OnClick);
    return book;
}
