#include "match/controller/GameController.h"
#include "match/kill/KillAnimation.h"
#include "match/map/MapLayout.h"
#include "match/map/MapManager.h"
#include "match/meeting/Discuss.h"
#include "match/meeting/DiscussChatNew.h"
#include "match/meeting/KickPlayer.h"
#include "match/meeting/UIReport.h"
#include "match/minimap/UIMap.h"
#include "match/roles/UIPrompt.h"
#include "match/roles/UIStart.h"
#include "match/sound/SoundLayout.h"
#include "match/sound/SoundManager.h"
#include "match/sound/VoiceManager.h"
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

    BuildPrompt(ui);
    BuildScreenEffect(ui);
    BuildMissionScreen(ui);

    BuildMinimap(ui, *maps.manager);

    // PENDING(shop): the shop and the activity windows

    BuildRoomChat(ui);
    BuildStart(ui);
    const auto meeting = BuildDiscuss(ui);
    const auto ejection = BuildKickPlayer(ui);
    const auto killScene = BuildKillAnimation(ui);
    BuildReport(ui);

    // PENDING(hud): options, tutorial, end screen and tips

    BuildOffline(ui);
    BuildToast(ui);

    // PENDING(hud): bind effects->{slider, soundSlider} and music->{slider, musicSlider, endUI}; tunes->PlayResult(won)
    const MatchSound sound = BuildMatchSound();
    sound.music->disscuss = meeting->Object();
    sound.effects->soundTriggers = {meeting->Object(), ejection->Object(), killScene->content};
}
