// What a new player would see as broken in the lobby's layout: words that run into their icons, and windows that
// cover each other's titles or links.

#include "ads/AdMgrHelper.h"
#include "app/config/ConfigDyncmicClient.h"
#include "core/screens/UIManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/UiRect.h"
#include "net/session/MsgListener.h"
#include "protocol/Rooms.pb.h"
#include "protocol/Social.pb.h"
#include "support/Lobby.h"
#include "support/PlayTest.h"

using engine::Rect, engine::SceneObject;

namespace {

// The object must carry a UiRect; the result is in screen pixels.
Rect ScreenBounds(const SceneObject& object) {
    return object.Get<engine::UiRect>()->ScreenBounds();
}

// A missing object ends the test with its name, instead of a failure further on that does not say
// what was looked for.
Rect ScreenBounds(std::string_view name) {
    const auto object = Driver::FindShown(name);
    if (!object) throw std::runtime_error(std::string(name) + " is not shown");
    return ScreenBounds(*object);
}

/// Around the ink of a label's letters, in screen pixels; empty for a label without ink.
std::optional<Rect> InkOf(engine::Label& label) {
    std::optional<Rect> ink;
    for (const engine::Glyph& glyph : label.Layout().glyphs) {
        // Spaces and other glyphs without ink would widen the bounds, so they are skipped.
        if (!glyph.HasInk()) continue;
        ink = ink ? Rect{glm::min(ink->min, glyph.quad.min), glm::max(ink->max, glyph.quad.max)} : glyph.quad;
    }
    // The glyphs are measured in the label's own space, so the joined box is carried to the screen
    // once at the end.
    if (ink) ink = label.Object().Transform().Bounds(*ink);
    return ink;
}

struct LobbyLayout : PlayTest, testing::WithParamInterface<const char*> {
    // The language is set before the game starts, so that the first screens are already built with
    // it.
    void SetUp() override {
        options.settings["language"] = GetParam();
        EnterLobby();
        Lobby::Arrive(driver);
    }

    /// Every shown "Text" that stands beside an "Icon" on its right keeps a few pixels from it.
    static void ExpectWordsClearOfIcons(std::string_view screen) {
        constexpr float kClearance = 3;
        int checked = 0;
        for (const auto& text : engine::Scenes::FindAll("Text")) {
            // Icon and text belong together when they share a parent.
            const auto icon = text->Parent()->FindChild("Icon");
            const auto label = text->Get<engine::Label>();
            if (!icon || !label || !Driver::IsShown(*text) || !Driver::IsShown(*icon)) continue;
            const std::optional<Rect> ink = InkOf(*label);
            const Rect picture = ScreenBounds(*icon);
            // Text above or below its icon is no concern here: their heights must overlap to count
            // as side by side.
            const bool beside = ink && ink->min.y < picture.max.y && picture.min.y < ink->max.y;
            // Text that begins left of the icon's centre is not the case meant. With an icon from
            // 10 to 40 the centre is 25: ink starting at 20 is skipped, while ink starting at 38
            // is checked and fails, since 43 is needed.
            if (!beside || picture.Centre().x > ink->min.x) continue;
            ++checked;
            EXPECT_GE(ink->min.x, picture.max.x + kClearance)
                << screen << ": \"" << label->Text() << "\" of " << text->Parent()->Name();
        }
        // A renamed object would otherwise let the check pass without having compared a single
        // pair.
        EXPECT_GT(checked, 0) << screen;
    }
};

} // namespace

TEST_P(LobbyLayout, WordsStandClearOfTheirIcons) {
    ExpectWordsClearOfIcons("lobby");
    Press("BTN_SHOP");
    for (const char* tab : {"SkinToggle", "PetToggle"}) {
        Press(tab);
        ExpectWordsClearOfIcons(tab);
    }
    Snapshot(std::string("shop-tabs-") + GetParam());
    UIManager::Instance->OnBack();
    // The shop needs a moment to close before the buttons behind it can be pressed.
    driver.Run(0.4);
    for (const char* door : {"BTN_FRIEND", "BTN_PASS"}) {
        Press(door);
        ExpectWordsClearOfIcons(door);
        // Compared as a string_view, so the text decides and not the address of the literal.
        Press(door == std::string_view("BTN_FRIEND") ? "FriendMenu/Wrapper/Close" : "GataPass/Panel/Close");
    }
}

TEST_P(LobbyLayout, ABannerAdvertLeavesTheSmallPrintFree) {
    ConfigDyncmicClient::ins.BackToGameLoginAD = ADKind::Banner;
    // The lobby must be entered again for the changed advert setting to take effect.
    Lobby::Reload(driver);
    const Rect banner = ScreenBounds(*driver.Wait("AdvertBanner/Strip", 2));
    Snapshot(std::string("banner-") + GetParam());
    for (const char* link : {"SmallPrint/Privacy", "SmallPrint/Agreement", "SmallPrint/Version", "NameInput"}) {
        EXPECT_FALSE(ScreenBounds(link).Overlaps(banner)) << link;
    }
    // A click on a covered control throws, so this also catches something other than the banner
    // lying on the link.
    driver.Click("SmallPrint/Privacy"); // Reached, not covered.
}

TEST_P(LobbyLayout, ANewFansCardLeavesTheInvitationsTitleFree) {
    D2C_CustomGameInvite invite;
    invite.mutable_sender()->set_name("Ann");
    // Calling the accessor marks the empty field as present in the message.
    invite.mutable_config();
    UIManager::Instance->ShowUI(UiType::Popup, "UICustomInvite", invite);
    D2C_SyncFriendAdd fan;
    fan.set_isfans(1);
    *fan.mutable_cfrienddata() = invite.sender();
    // Handed to the listener as if the server had pushed it, so the card opens by its usual way
    // over the invitation.
    MsgListener::Send(fan);
    driver.Run(0.6);
    Snapshot(std::string("fan-over-invitation-") + GetParam());
    EXPECT_FALSE(ScreenBounds("IdolTips").Overlaps(ScreenBounds("UICustomInvite/Panel/Ribbon")));
    const Rect close = ScreenBounds("IdolTips/Close");
    // The part of the button inside the screen must equal the whole button, otherwise some of it
    // is cut off.
    EXPECT_EQ(close.Intersection(ScreenBounds("UIRoot")), close) << "cut off by the top of the screen";
}

INSTANTIATE_TEST_SUITE_P(Each, LobbyLayout, testing::Values("en", "zh-Hans"),
                         [](const auto& test) { return std::string(test.index ? "Chinese" : "English"); });

namespace {

// Japanese has a fixture of its own, so the layout tests above do not run for it.
struct JapaneseLobby : PlayTest {
    void SetUp() override {
        options.settings["language"] = "ja";
        EnterLobby();
        Lobby::Arrive(driver);
    }
};

} // namespace

TEST_F(JapaneseLobby, TheFriendsTableHeadsItsColumnsInJapanese) {
    Press("BTN_FRIEND");
    Snapshot("friends-ja");
    for (const auto& [heading, text] : {std::pair{"PlayerTitle", "プレイヤー"}, std::pair{"StateTitle", "状態"}}) {
        const auto label = Driver::FindShown(heading);
        // Stops at a missing heading, since the next line reads from the label.
        ASSERT_TRUE(label) << heading;
        EXPECT_EQ(label->Get<engine::Label>()->Text(), text) << heading;
    }
}
