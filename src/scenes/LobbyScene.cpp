#include "lobby/activity/ReceivePanel.h"
#include "match/sound/SoundLayout.h"
#include "scenes/GameScenes.h"
#include "social/menus/MenusLayout.h"
#include "ui/kit/Node.h"
#include "ui/screens/UIManager.h"
#include "ui/screens/UIToast.h"
#include "ui/widgets/WidgetsLayout.h"

void BuildLobbyScene() {
    const Node ui = Node::Canvas("UIRoot");
    ui.Add<UIManager>();

    // Whatever the pop-up queue may open stands under "BaseUI".
    const Node windows = ui.Group("BaseUI");
    // PENDING(lobby): the lobby screen and its popups

    // PENDING(shop): the shop, suits, pass, wheels and events, under `windows`

    BuildReceivePanel(windows);

    // PENDING(hud): the tutorial and options

    const Node menus = BuildMenuLayer(ui);
    // PENDING(social): the menus
    BuildMenuToast(menus);

    BuildTipLine(ui);
    BuildToast(ui);

    // PENDING(hud): bind the result's musicSlider, soundSlider and option; it loads and stores the volumes itself
    BuildLobbySound();
}
