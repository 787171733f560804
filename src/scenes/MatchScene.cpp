#include "match/controller/GameController.h"
#include "match/map/MapLayout.h"
#include "match/map/MapManager.h"
#include "match/minimap/UIMap.h"
#include "match/sound/SoundLayout.h"
#include "scenes/GameScenes.h"
#include "tasks/framework/UIMission.h"
#include "tasks/sabotage/ScreenEffect.h"
#include "ui/kit/Node.h"
#include "ui/screens/UIManager.h"
#include "ui/screens/UIOffline.h"
#include "ui/screens/UIToast.h"
#include "ui/widgets/WidgetsLayout.h"

void BuildMatchScene() {
    const Node ui = Node::Canvas("UIRoot");
    ui.Add<UIManager>();

    const auto game = BuildMatchCore();
    const MatchMaps maps = BuildMaps();
    game->lobbySpawnPoint = maps.lobbySpawnPoint;

    // PENDING(hud): the HUD and the top bar
    BuildActionBars(ui, {.anchor = Anchor::BottomLeft, .size = {460, 420}});

    BuildScreenEffect(ui);
    BuildMissionScreen(ui);

    BuildMinimap(ui, *maps.manager);

    // PENDING(shop): the shop and the activity windows

    // PENDING(meeting): the reveal, the kill cut-scene, the meeting and the ejection

    // PENDING(hud): options, tutorial, end screen and tips

    BuildOffline(ui);
    BuildToast(ui);

    // PENDING(hud): bind effects->{slider, soundSlider} and music->{slider, musicSlider, endUI}; tunes->PlayResult(won)
    // PENDING(meeting): bind music->disscuss, and effects->soundTriggers = {meeting, ejection, cut-scene with a source}
    BuildMatchSound();
}
