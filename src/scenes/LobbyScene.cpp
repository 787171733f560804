#include "match/sound/SoundLayout.h"
#include "scenes/GameScenes.h"
#include "ui/kit/Node.h"
#include "ui/screens/UIManager.h"
#include "ui/screens/UIToast.h"

void BuildLobbyScene() {
    const Node ui = Node::Canvas("UIRoot");
    ui.Add<UIManager>();

    // PENDING(lobby): the lobby screen and its popups

    // PENDING(shop): the shop, suits, pass, wheels and events

    // PENDING(hud): the tutorial and options

    // PENDING(lobby): the social menu layer and the tips

    BuildToast(ui);

    // PENDING(hud): bind the result's musicSlider, soundSlider and option; it loads and stores the volumes itself
    BuildLobbySound();
}
