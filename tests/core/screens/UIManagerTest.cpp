/*
 * Drives the UI manager through two plain screens and the toast dialog, checking which one is on
 * top, what is visible and which callbacks run. The fixture builds the screens before each test,
 * and the tests then go through the manager's single instance.
 */
#include "support/UiTest.h"
#include "ui/screens/UIToast.h"

namespace {

class Screens : public UiTest {
protected:
    Screens() {
        BuildUi([](Node ui) {
            ui.Screen("Map").Add<BaseUI>();
            ui.Screen("shop").Add<BaseUI>();
            BuildToast(ui);
        });
    }
    static UIManager& Manager() { return *UIManager::Instance; }
    static std::string Top() { return Manager().GetTopUI() ? Manager().GetTopUI()->Object().Name() : ""; }
};

TEST_F(Screens, PopupsStandAboveScreensAndBackClosesTheTop) {
    int hidden = 0;
    // The toast is shown first and must still end up above both screens opened later.
    Manager().ShowToast("Hello");
    Manager().ShowUI(UiType::Screen, "Map", {}, {}, Action::Unowned([&] { ++hidden; }));
    Manager().ShowUI(UiType::Screen, "shop");
    Manager().HideUI(UiType::Screen, "Map");
    // Hiding a screen that is already hidden does not call its callback again.
    Manager().HideUI(UiType::Screen, "Map");
    EXPECT_EQ(hidden, 1);

    // Each step back closes one layer, the popup first. "Map" is hidden already and gets no turn.
    for (const char* name : {"UIToast", "shop"}) {
        EXPECT_EQ(Top(), name);
        Manager().OnBack();
        EXPECT_FALSE(Driver::FindShown(name));
    }
    EXPECT_EQ(Top(), "");
    EXPECT_THROW(Manager().ShowUI(UiType::None, "Map"), std::invalid_argument);
}

TEST_F(Screens, AnUnknownNameIsCountedAsAFaultAndChangesNothingWhetherShownOrHidden) {
    // One error for each of the three calls with the unknown name.
    expectedErrors = 3;
    Manager().ShowUI(UiType::Screen, "shop");
    Manager().ShowUI(UiType::Screen, "Unknown");
    Manager().HideUI(UiType::Screen, "Unknown");
    Manager().HideUICanvas(UiType::Popup, "Unknown");
    EXPECT_EQ(ErrorsCaught(), 3);
    EXPECT_EQ(Top(), "shop");
}

TEST_F(Screens, AMeetingClosesEverythingWithoutAnsweringTheDialog) {
    Manager().ShowUI(UiType::Screen, "Map");
    // Either callback fails the test: closing from outside counts neither as consent nor as
    // refusal.
    Manager().ShowToast("Leave?", [] { ADD_FAILURE(); }, [] { ADD_FAILURE(); });
    MsgFacade::SendMsg(MsgType::OnDiscussStart);
    EXPECT_EQ(Top(), "");
    EXPECT_FALSE(Driver::FindShown("Map"));
}

TEST_F(Screens, TheDialogAnswersOnlyItsLatestMessage) {
    std::string answers;
    const auto note = [&](const char* what) { return Action::Unowned([&answers, what] { answers += what; }); };
    Manager().ShowToast("First", note("stale"), note("stale"));
    // A new message replaces both callbacks of the one before, so no "stale" may ever be added.
    Manager().ShowToast("Second", note("ok "), note("stale"));
    EXPECT_EQ(Driver::TextOf("Message"), "Second");
    driver.Click("BtnOk");
    Manager().ShowToast("Third", note("stale"), note("cancel"));
    // The close button answers as a cancel.
    driver.Click("UIToast/Panel/Close");

    EXPECT_EQ(answers, "ok cancel");
    EXPECT_FALSE(Driver::FindShown("UIToast"));
}

} // namespace
