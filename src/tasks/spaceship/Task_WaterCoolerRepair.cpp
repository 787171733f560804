/*
 * Drags a plug on a cord to a socket. Crossing a socket with the pointer down only records it, and
 * the drop then snaps the plug there, switches the cooler on and completes the mission.
 */
#include "tasks/spaceship/Task_WaterCoolerRepair.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/widgets/Image.h"
#include "tasks/pieces/DragPiece.h"
#include "tasks/pieces/Effects.h"

namespace {

constexpr float kCordWidth = 20;

} // namespace

void Task_WaterCoolerRepair::OnInit() {
    // Otherwise a socket crossed in an earlier opening would accept the first drop.
    socket_ = nullptr;
    plug->GoHome();
    ShowPlugged(false);
}

void Task_WaterCoolerRepair::OnTouchDownItem() {
    plug->Grab();
}

void Task_WaterCoolerRepair::OnTouchEnterShelf(int id) {
    // A plug that was let go in mid-air still counts as held, but does not follow a hovering mouse.
    if (plug->IsHeld() && engine::Input::IsPointerDown()) socket_ = shelfs.at(id);
}

void Task_WaterCoolerRepair::OnDrop() {
    // The record outlasts the crossing, so a plug dropped beyond a socket still goes into the last
    // one crossed.
    if (!socket_) return;
    plug->LetGo();
    // Placed before ShowPlugged, which draws the cord to the plug's position.
    plug->Object().SetLocalPosition(socket_->LocalPosition());
    ShowPlugged(true);
    Effects::Burst(plug->Object());
    engine::Audio::Play("task/plug");
    OnComplete(true);
}

void Task_WaterCoolerRepair::DrawCord() {
    // Runs from plug to cooler: a plug 30 left of and 40 below the cord's pivot gives (30, 40), so
    // length 50.
    const Vec2 span = cord->Object().LocalPosition() - plug->Object().LocalPosition();
    cord->SetSize({glm::length(span), kCordWidth});
    cord->Object().SetLocalAngle(engine::AngleOf(span));
}

void Task_WaterCoolerRepair::ShowPlugged(bool plugged) {
    plug->Picture()->SetSprite(plugged ? "tasks/cooler/plug_in" : "tasks/cooler/plug");
    running->SetActive(plugged);
    DrawCord();
}
