/*
 * Checks the layer that stacks, overlays and closes the menus, and the toast that asks or tells
 * something. `MenuLayer` builds the layer without a server, with plain menus that write each call
 * they get into the shared list `calls`; the toast's answers go into the same list. A test drives
 * the layer and then compares the whole list, so a call that is missing, doubled or out of order
 * fails it. Time passes only through the driver, which makes the toasts' delays exact enough to
 * test both sides of them.
 */
#include "social/menus/MenuUI.h"
#include "social/menus/MenusLayout.h"
#include "social/menus/UIManager.h"
#include "social/menus/UIMenuToast.h"
#include "support/LogCapture.h"
#include "support/UiTest.h"

using MenuType = ZORP::UIMenuBase::MenuType;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

namespace {

// Shared by the menus and the toast's callbacks, and by all tests in the file, so the fixture
// clears it first.
std::vector<std::string> calls;

struct NotingMenu : ZORP::UIMenuBase {
    void Note(const char* call) { calls.push_back(Object().Name() + call); }
    void Init() override { Note(" init"); }
    void Suspend() override { Note(" suspend"); }
    void Resume() override { Note(" resume"); }
    void Cleanup() override { Note(" cleanup"); }
};

struct MenuLayer : UiTest {
    MenuLayer() {
        calls.clear();
        BuildUi([&](Node ui) {
            const Node root = BuildMenuLayer(ui);
            // `MenuUI` is switched off so that it doesn't act on the layer by itself while a test
            // does.
            root.Object().GetInParents<ZORP::MenuUI>()->SetEnabled(false);
            a = BuildMenu<NotingMenu>(root, "a", MenuType::Rank, {.size = {300, 200}});
            b = BuildMenu<NotingMenu>(root, "b", MenuType::Loading, {.size = {300, 200}});
            BuildMenu<NotingMenu>(root, "twin", MenuType::Rank, {.size = {300, 200}});
            BuildMenuToast(root);
        });
        layer = ZORP::UIManager::Instance();
    }

    void Toast(ToastType type, float autoTime) {
        layer->ShowToast(
            type, "text", autoTime, [] { calls.push_back("ok"); }, [] { calls.push_back("cancel"); },
            [] { calls.push_back("closed"); });
        // These 0.4 seconds already count towards the toast's own time.
        RunFor(0.4);
    }

    Ref<NotingMenu> a, b;
    Ref<ZORP::UIManager> layer;
};

} // namespace

TEST_F(MenuLayer, AnIdNamesTheFirstMenuThatClaimsIt) {
    const LogCapture log;
    EXPECT_EQ(layer->GetMenu(MenuType::Rank), a);
    EXPECT_FALSE(layer->GetMenu(MenuType::Chat));
    EXPECT_FALSE(layer->GetMenu<ZORP::UIMenuToast>(MenuType::Rank));
    // The list has to match exactly, so the lookup that succeeds may log nothing.
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("Menu Chat could not be found"), HasSubstr("Cannot cast")));
}

TEST_F(MenuLayer, OverlaysSuspendAndResumeEachOther) {
    // The second `a` changes nothing, because it is open already: `b` stays the current menu and
    // no call is added.
    for (const auto& menu : {a, b, a}) layer->AddOverlayMenu(menu);
    EXPECT_EQ(layer->GetCurrentMenu(), b);
    driver.Click("b/Wrapper/Close");
    // The button has closed `b` already. Closing it once more must not clean it up or resume `a` a
    // second time.
    b->UIResponse_Close();
    EXPECT_THAT(calls, ElementsAre("a init", "a suspend", "b init", "b cleanup", "a resume"));
    EXPECT_TRUE(Driver::FindShown("a") && !Driver::FindShown("b"));
}

TEST_F(MenuLayer, ClosingAnyStackedMenuPopsTheTop) {
    layer->PushMenu(a, true);
    layer->PushMenu(b, true);
    EXPECT_FALSE(Driver::FindShown("a"));
    // The close is asked of `a`, which lies hidden under `b`, yet it is `b` that goes.
    a->UIResponse_Close();
    EXPECT_TRUE(Driver::FindShown("a") && !Driver::FindShown("b"));
    layer->PopAllMenus();
    // The stack is empty by now, and popping it adds no call.
    layer->PopMenu(true);
    EXPECT_THAT(calls, ElementsAre("a init", "a suspend", "b init", "b cleanup", "a resume", "a cleanup"));
}

TEST_F(MenuLayer, AShakeDiesAwayAndLeavesTheLayerInPlace) {
    layer->CameraShake({2, 2}, 4, 1.1f);
    RunFor(0.3);
    EXPECT_GT(glm::length(layer->shakeRoot->AnchoredPosition()), 1);
    RunFor(1.1);
    // The offset must be exactly zero and not merely small, or each shake would leave the layer a
    // little off its place.
    EXPECT_EQ(layer->shakeRoot->AnchoredPosition(), Vec2());
}

TEST_F(MenuLayer, AQuestionWaitsAndTakesOnlyItsFirstAnswer) {
    // A negative time means that the toast never closes by itself, so it is still there after 20
    // seconds.
    Toast(ToastType::Tips3, -1);
    RunFor(20);
    EXPECT_TRUE(Driver::FindShown("Dimmer"));
    driver.Click("BtnOk");
    // This second answer comes while the toast is closing. It must not add a "cancel" to the "ok".
    layer->GetMenu<ZORP::UIMenuToast>(MenuType::Toast)->onClickClose();
    RunFor(0.4);
    EXPECT_THAT(calls, ElementsAre("ok", "closed"));
    EXPECT_FALSE(layer->GetCurrentMenu());
}

TEST_F(MenuLayer, AToastLeftAloneCancelsOnce) {
    for (const auto type : {ToastType::Tips2, ToastType::InviteGame}) {
        calls.clear();
        Toast(type, 3);
        // With the 0.4 seconds from `Toast` this makes 2.8, just short of the 3 given. The next
        // 0.7 go past it, and the toast cancels and then closes, once each.
        RunFor(2.4);
        EXPECT_THAT(calls, IsEmpty());
        RunFor(0.7);
        EXPECT_THAT(calls, ElementsAre("cancel", "closed"));
    }
}

TEST_F(MenuLayer, ANewToastDropsAFadingOneAndStartsAfresh) {
    Toast(ToastType::Tips2, 3);
    const Vec2 home = driver.Wait("Tips2")->Position();
    RunFor(2);
    ZORP::UIManager::ShowNotice("second");
    // By now the first toast's 3 seconds are over. If its timer or fade were still running, it
    // would move or dim the second one, which uses the same widgets.
    RunFor(0.9);
    EXPECT_EQ(driver.Wait("Tips2")->Position(), home);
    EXPECT_EQ(driver.Wait("UIMenuToast")->Get<CanvasGroup>()->Alpha(), 1);
    RunFor(3);
    // A toast that is replaced calls none of its callbacks, neither then nor later.
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(MenuLayer, AToastShownByAnAnswerStays) {
    // The answer opens a new toast while the old one is being closed. The end of the old one must
    // not hide the new one.
    layer->ShowToast(ToastType::Tips3, "sure?", -1, [] { ZORP::UIManager::ShowNotice("done"); });
    RunFor(0.4);
    driver.Click("BtnOk");
    RunFor(0.9);
    EXPECT_THAT(Driver::TextOf("UIMenuToast"), HasSubstr("done"));
}
