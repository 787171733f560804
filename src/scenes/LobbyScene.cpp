/*
 * Builds the lobby on one canvas: the home screen, the menus, the windows, then options, teaching,
 * toast and tip line, each drawn over those before it. The sound comes last because it is wired to
 * controls that the options and lobby screens own.
 */
#include "core/kit/Node.h"
#include "core/screens/UIManager.h"
#include "lobby/activity/PetTrial.h"
#include "lobby/home/GameLogin.h"
#include "lobby/home/UICustomInvite.h"
#include "lobby/home/UIGameLogin.h"
#include "lobby/shop/ActivityScreens.h"
#include "lobby/shop/UIShop.h"
#include "match/sound/LoginMusic.h"
#include "match/sound/SoundLayout.h"
#include "scenes/GameScenes.h"
#include "social/cards/CardsLayout.h"
#include "social/chat/ChatLayout.h"
#include "social/friends/FriendsLayout.h"
#include "social/menus/MenusLayout.h"
#include "ui/activity/ReceivePanel.h"
#include "ui/options/UIOption.h"
#include "ui/screens/UIToast.h"
#include "ui/tutorial/Teaching.h"
#include "ui/widgets/WidgetsLayout.h"

void BuildLobbyScene() {
    const Node ui = Node::Canvas("UIRoot");
    // Parts wake in the order they are built, so the `UIManager` is up before `GameLogin` and the
    // screens below.
    ui.Add<UIManager>();
    ui.Add<GameLogin>();

    // The layers are made before anything fills them. `BuildLobby` needs both the home and the
    // windows, yet the menus must lie between the two.
    const Node home = ui.Group("Home");
    const Node menus = BuildMenuLayer(ui);
    const Node windows = ui.Group("BaseUI"); // Whatever the pop-up queue may open stands under this name.

    const Ref<UIGameLogin> lobby = BuildLobby(home, windows);

    BuildProfileBadge(menus);
    BuildChatMenu(menus);
    BuildFriendsMenu(menus);
    BuildRankMenu(menus);
    BuildPlayerCards(menus);
    BuildMenuToast(menus);

    BuildShop(windows);
    BuildActivityScreens(windows);
    BuildPetTrial(windows);
    BuildReceivePanel(windows);
    BuildCustomInvite(windows);

    const Ref<UIOption> options = BuildOptions(ui, OptionsPlace::Lobby);
    BuildTeaching(ui);

    BuildToast(ui);
    BuildTipLine(ui);

    const Ref<loginMusic> sound = BuildLobbySound();
    sound->musicSlider = options->musicSlider;
    sound->soundSlider = options->soundSlider;
    sound->option = lobby->optionBtn;
}
