/*
 * Switches the marker and glows of a usable thing as the player comes and goes. Entering shows the
 * marker and lights both glows; leaving puts them out and ends an operation that is still running.
 * Looks that are missing are skipped, so a trigger may have none.
 */
#include "match/world/BaseTrigger.h"

#include "app/global/XGlobal.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "match/light/LightSettings2D.h"
#include "match/world/Silhouette.h"

namespace {

constexpr Color kHighLight{0.2f, 0.2f, 0.2f};

/// In hide and seek nothing glows, or the real furniture could be told from the players.
bool IsHideAndSeekRunning() {
    return XGlobal::gameMode == GameMode::Rariredo && XGlobal::gameState == GameState::InGame;
}

} // namespace

void BaseTrigger::Awake() {
    // Virtual, so a subclass sets itself up here before the glows are put out.
    Init();
    SetHighLight(false);
    SetEdgeLight(false);
}

void BaseTrigger::Init() {
    type = TriggerType::None;
    ShowMarker(false);
}

void BaseTrigger::SetEnable(bool enable) {
    curEnable = enable;
    // Hidden either way, even if the player already stands here: it takes another `EnterTrigger`
    // to show it.
    ShowMarker(false);
    if (enable) return;
    SetHighLight(false);
    SetEdgeLight(false);
}

void BaseTrigger::EnterTrigger() {
    ShowMarker(true);
    SetHighLight(true);
}

void BaseTrigger::LeaveTrigger() {
    ShowMarker(false);
    if (isOpreting) EndOperate();
    SetHighLight(false);
}

void BaseTrigger::SetEdgeLight(bool edge) {
    if (edgeGlow && !IsHideAndSeekRunning()) edgeGlow->SetEnabled(edge);
}

void BaseTrigger::SetHighLight(bool highLight) {
    if (IsHideAndSeekRunning()) return;
    SetHighLightColor(highLight ? kHighLight : Color::Black);
    SetEdgeLight(highLight);
}

void BaseTrigger::SetHighLightColor(Color added) {
    if (!highLightGlow) return;
    highLightGlow->SetColor(added);
    // Black would add no light, so the glow is switched off instead of being drawn for nothing.
    highLightGlow->SetEnabled(added != Color::Black);
}

void BaseTrigger::SetShadowed(bool shadowed) {
    if (lightSettings) lightSettings->SetRecieveShadows(shadowed);
}

void BaseTrigger::SetAreaEnabled(bool enabled) {
    for (const auto& collider : Object().GetAllInChildren<engine::Collider>(engine::Search::IncludeInactive)) {
        if (collider->IsTrigger()) collider->SetEnabled(enabled);
    }
}

void BaseTrigger::ShowMarker(bool shown) {
    if (marker) marker->Object().SetActive(shown);
}
