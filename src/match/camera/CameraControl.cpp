/*
 * Moves the camera's object toward its target a little each frame, or straight onto it on request.
 */
#include "match/camera/CameraControl.h"

#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "match/actor/Actor.h"
#include "match/actor/MatchLayers.h"

void CameraController::Update() {
    if (!target) return;
    endPoint = target->Position();
    // With a speed of 3 and a frame of 0.02 s, this covers 6% of the gap left.
    Object().SetPosition(engine::Lerp(Object().Position(), endPoint, lerpSpeed * engine::Time::Delta()));
}

void CameraControl::Awake() {
    Instance = this;
    cam = Object().Get<Camera>();
}

void CameraControl::SetTarget(Ref<Actor> actor) {
    target = actor->Object();
    targetActor = std::move(actor);
}

void CameraControl::JumpToTarget() {
    if (target) Object().SetPosition(target->Position());
}

void CameraControl::Die() {
    cam->ShowLayer(MatchLayer::kGhost);
}
