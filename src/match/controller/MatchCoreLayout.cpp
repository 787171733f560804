#include "core/time/TimeManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "match/actor/MatchLayers.h"
#include "match/actor/NameTags.h"
#include "match/camera/CameraControl.h"
#include "match/controller/GameController.h"
#include "match/light/LightLayout.h"
#include "net/battle/BattleServer.h"

using namespace engine;

namespace {

constexpr float kCameraHalfHeight = 4;

Ref<Camera> BuildMainCamera() {
    const auto object = SceneObject::Create("Main Camera");
    const auto camera = object->Add<Camera>();
    camera->orthographicSize = kCameraHalfHeight;
    for (const int unseen : {MatchLayer::kGuide, MatchLayer::kHidden, MatchLayer::kGhost})
        camera->ShowLayer(unseen, false);
    object->Add<CameraControl>();
    return camera;
}

void LetGhostsThroughWalls() {
    for (const int ghost : {MatchLayer::kGhost, MatchLayer::kLocalGhost, MatchLayer::kCaught}) {
        for (const int wall : {MatchLayer::kTerrain, MatchLayer::kObstacle}) Physics::SetLayersMeet(ghost, wall, false);
    }
}

void LetPetsThroughEverything() {
    constexpr int kLayers = 32;
    for (int layer = 0; layer < kLayers; ++layer) Physics::SetLayersMeet(MatchLayer::kPet, layer, false);
}

} // namespace

Ref<GameController> BuildMatchCore() {
    LetGhostsThroughWalls();
    LetPetsThroughEverything();
    // First of the match, so that its turn of each frame comes beside the network's other work: its heartbeat
    // follows the gate's, and the local position leaves before the match's late round.
    SceneObject::Create("BattleServer")->Add<BattleServer>();
    BuildLighting(BuildMainCamera());
    SceneObject::Create("TimeManager")->Add<TimeManager>();
    SceneObject::Create("NameTags")->Add<NameTags>();
    return SceneObject::Create("GameController")->Add<GameController>();
}
