/*
 * Drives a full client through a match on a manual clock, and times each step together with the
 * frame it draws. The driver is built on Step, so the time it runs while waiting or playing goes
 * through the same timing and drawing path. EnterMatch has to come before WinAndLeave and Visit,
 * which use the local player.
 */
#include "BenchGame.h"

#include "Figures.h"
#include "app/global/XGlobal.h"
#include "app/player/PlayerDataManager.h"
#include "engine/Runtime.h"
#include "engine/base/TiledMap.h"
#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "match/actor/Actor.h"
#include "match/camera/CameraControl.h"
#include "match/map/Map.h"
#include "match/map/MapManager.h"
#include "match/player/PlayerController.h"
#include "net/battle/BattleServer.h"
#include "net/battle/SyncablePlayer.h"
#include "protocol/MatchRules.h"
#include "server/Server.h"
#include "server/match/Room.h"
#include "support/Lobby.h"
#include "support/WalkingKeys.h"

using namespace engine;

namespace {

constexpr std::string_view kMatchScene = "SampleScene";
constexpr int kMostPrizes = 5;

// Entries without info are skipped, and an empty seat throws instead of giving back a null
// reference.
Ref<Actor> BotInSeat(int seat) {
    for (const auto& sync : BattleServer::ins->syncs) {
        if (sync->info && sync->info->RoomIndex == seat) return sync->actor;
    }
    throw std::runtime_error("Nobody sits in seat " + std::to_string(seat));
}

// Keeps the actor's own offset between position and feet: with the position at (3, 5), the feet at
// (3, 4) and a target of (10, 10), the result is (10, 11).
Vec2 PositionWithFeetAt(const Actor& actor, Vec2 feet) {
    return feet + actor.Position() - actor.Feet();
}

bool CanPress(std::string_view name) {
    const auto shown = Driver::FindShown(name);
    return shown && shown->Get<Button>()->IsInteractable();
}

} // namespace

BenchGame::BenchGame(const Plan& plan) : plan_(plan) {
    // The folder is declared before the client, so it is destroyed after it. The start time and
    // the seed are fixed and do not vary between runs.
    client_.emplace(ClientOptions{.dataFolder = folder_.Path(),
                                  .deviceId = "bench",
                                  .screenSize = plan.screen,
                                  .settings = {{"language", "en"}},
                                  .driven = true,
                                  .startTime = ManualClock::kDefaultStart,
                                  .seed = 1,
                                  .deal = plan.deal,
                                  .idleBots = plan.idleBots});
}

double BenchGame::Step() {
    const std::string before = Scenes::CurrentName();
    const double start = NowMs();
    client_->Step();
    lastStepMs_ = NowMs() - start;
    const bool loaded = before != kMatchScene && Scenes::CurrentName() == kMatchScene;
    // A loading step is drawn whatever drawEvery says, and the || then skips ++steps_, so it does
    // not count towards the next due frame. With drawEvery at 10, the 10th and 20th counted steps
    // draw.
    if (loaded || (plan_.drawEvery > 0 && ++steps_ % plan_.drawEvery == 0)) {
        // As a window's frames are shown (Renderer::Present): this one is painted, the last frame is finished, as its
        // swap would wait for it, and this one is given to the driver's threads, left to them while the next step runs.
        Renderer::Get().Paint();
        FinishDrawing();
        Renderer::Get().Submit();
        // The first frame of the match is waited for here, so that its own drawing falls inside
        // the load time and not in a later step.
        if (loaded) FinishDrawing();
        Renderer::StartDrawing();
    }
    const double took = NowMs() - start;
    if (loaded && !matchSceneLoadMs) matchSceneLoadMs = took;
    return took;
}

void BenchGame::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
    if (!driver.RunUntil(condition, seconds)) throw std::runtime_error("Waited in vain for " + std::string(what));
}

void BenchGame::EnterMatch() {
    WaitUntil("the login", [] { return PlayerDataManager::ins && PlayerDataManager::ins->mInit; });
    Lobby::Arrive(driver);
    // Prizes that the matches so far have won.
    for (int i = 0; i < kMostPrizes && Driver::FindShown("Gain"); ++i) {
        driver.Click("Gain");
        driver.Run(0.5);
    }
    Lobby::PressClassic(driver);
    WaitUntil("the waiting room", [] { return Actor::Local() && PlayerController::Instance->canMove; });
    WaitForPlay();
}

void BenchGame::WaitForPlay() {
    WaitUntil("the start", [] { return XGlobal::gameState == GameState::InGame; });
    driver.Run(MatchRules::kRevealTime);
    WaitUntil("the end of the reveal", [] { return !Driver::FindShown("StartUI"); });
}

void BenchGame::WinAndLeave() {
    server::Room* room = client_->LocalServer().RoomOf(PlayerDataManager::ins->roleData.AccountID);
    if (!room) throw std::runtime_error("The player is in no room");
    for (const int seat : {1, 2}) {
        const auto duck = BotInSeat(seat);
        // Half a unit along x from the player's feet, worked out once, so the player must stand
        // still until the click.
        const Vec2 place = PositionWithFeetAt(*duck, Actor::Local()->Feet() + Vec2(0.5f, 0));
        // The move is made on the server; the wait below watches the client's actor until it is
        // within 0.05 of the place.
        room->GetBots().Place(duck->AccountId(), place);
        // Until the duck is the nearest, and so the knife's target.
        WaitUntil("the duck", [&] { return glm::distance(duck->Position(), place) < 0.05f; });
        driver.Run(0.35);
        WaitUntil("the knife", [] { return CanPress("BtnKIll"); });
        driver.Click("BtnKIll");
        driver.Run(1);
    }
    driver.Click(driver.Wait("BtnLobby", 20));
    WaitUntil("the lobby", [] { return Scenes::CurrentName() == "GameLogin"; }, 10);
}

void BenchGame::Steer(Vec2 direction) {
    HoldWalkingKeys(direction);
}

void BenchGame::Visit(Vec2 feet) {
    const auto me = Actor::Local();
    // Moved before the camera jumps, or the camera would land on the old place.
    me->Object().SetPosition(PositionWithFeetAt(*me, feet));
    CameraControl::Instance->JumpToTarget();
}

std::vector<Vec2> BenchGame::Rooms() {
    const auto map = MapManager::instance->currentMap;
    // With no current map, or any type but Planet, the spaceship's file is read.
    const TiledMap file = TiledMap::Shipped(map && map->mapType == E_MapType::Planet ? "planet" : "spaceship");
    std::vector<Vec2> centres;
    for (const TiledObject* room : file.OfType("room")) centres.push_back(room->Centre());
    return centres;
}
