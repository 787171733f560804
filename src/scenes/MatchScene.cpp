/*
 * Puts a match together in the order its parts need one another: core and maps first, then the
 * screens on one canvas, the sound last. Builders hand back what later steps use: the maps give
 * the core its lobby spawn point and two screens their manager, while the meeting, ejection, kill,
 * end and options screens are wired into the sound. Later screens are drawn over earlier ones, so
 * moving a call changes what covers what.
 */
#include "core/kit/Node.h"
#include "core/screens/UIManager.h"
#include "lobby/activity/PetTrial.h"
#include "lobby/shop/ActivityScreens.h"
#include "lobby/shop/UIShop.h"
#include "match/controller/GameController.h"
#include "match/kill/KillAnimation.h"
#include "match/map/MapLayout.h"
#include "match/map/MapManager.h"
#include "match/meeting/Discuss.h"
#include "match/meeting/DiscussChatNew.h"
#include "match/meeting/KickPlayer.h"
#include "match/meeting/UIReport.h"
#include "match/minimap/UIMap.h"
#include "match/rariredo/RariredoSkillManage.h"
#include "match/rariredo/SkillPool.h"
#include "match/roles/UIPrompt.h"
#include "match/roles/UIStart.h"
#include "match/sound/MatchMusic.h"
#include "match/sound/SoundLayout.h"
#include "match/sound/SoundManager.h"
#include "match/sound/VoiceManager.h"
#include "match/world/GuideOverlay.h"
#include "scenes/GameScenes.h"
#include "social/voice/VoiceChatController.h"
#include "tasks/cameras/UIMonitoring.h"
#include "tasks/framework/UIMission.h"
#include "tasks/sabotage/SabotageWatch_Use.h"
#include "tasks/sabotage/ScreenEffect.h"
#include "ui/activity/ReceivePanel.h"
#include "ui/activity/WindowTeaser.h"
#include "ui/end/EndUI.h"
#include "ui/hud/HudLayout.h"
#include "ui/options/UIOption.h"
#include "ui/screens/UIOffline.h"
#include "ui/screens/UIToast.h"
#include "ui/tutorial/Teaching.h"
#include "ui/widgets/WidgetsLayout.h"

void BuildMatchScene() {
    const Node ui = Node::Canvas("UIRoot");
    ui.Add<UIManager>();

    const auto game = BuildMatchCore();
    BuildSkillPool();
    const MatchMaps maps = BuildMaps();
    // The core exists before the maps do, so it gets its spawn point only here.
    game->lobbySpawnPoint = maps.lobbySpawnPoint;

    BuildScreenEffect(ui);
    BuildHud(ui);
    // Finds the HUD by name, so `BuildHud` must have run and its object must remain a child of the
    // canvas called "Hud".
    ui.Group("GuideArrows").Add<GuideOverlay>(ui.Object().FindChild("Hud"));

    BuildPrompt(ui);
    BuildMissionScreen(ui);
    BuildSabotageConsole(ui);
    BuildMonitoring(ui, *maps.manager);

    BuildMinimap(ui, *maps.manager);

    BuildRoomChat(ui);
    BuildStart(ui);
    const auto meeting = BuildDiscuss(ui);
    const auto ejection = BuildKickPlayer(ui);
    const auto killScene = BuildKillAnimation(ui);
    BuildReport(ui);

    const Ref<UIOption> options = BuildOptions(ui, OptionsPlace::Match);
    BuildTeaching(ui);
    BuildMeetingSplash(ui);
    const Ref<EndUI> end = BuildEndScreen(ui);

    const Node windows = ui.Group("BaseUI");        // Whatever the pop-up queue may open stands under this name.
    BuildShop(windows)->videoBtn->SetActive(false); // Videos are not offered during a match.
    BuildActivityScreensAfterMatch(windows);
    BuildPetTrial(windows);
    // Like the other windows that open by themselves after a match, it folds into a card.
    AddTeaser(BuildSkillPageAfterMatch(windows).Object().Parent(), "lobby/modes/rariredo", "领取技能");
    BuildReceivePanel(windows);

    BuildTipLine(ui);

    // These two come after the windows, so that a lost connection or a notice shows over whatever
    // is open.
    BuildOffline(ui);
    BuildToast(ui);

    SceneObject::Create("VoiceChatController")->Add<VoiceChatController>();

    const MatchSound sound = BuildMatchSound();
    sound.music->disscuss = meeting->Object();
    sound.effects->soundTriggers = {meeting->Object(), ejection->Object(), killScene->content};
    // Music and effects each get their own slider from the options screen, both as the widget and
    // as its object. The options must therefore be built before this.
    sound.music->slider = options->musicSlider;
    sound.music->musicSlider = options->musicSlider->Object();
    sound.music->endUI = end->Object();
    // The end screen only announces its result; the tunes listen and choose what to play, so
    // neither builder has to know the other.
    end->resultShown.Add(sound.tunes, &MatchMusic::PlayResult);
    sound.effects->slider = options->soundSlider;
    sound.effects->soundSlider = options->soundSlider->Object();
}
