#pragma once

#include "core/Prelude.h"
#include "protocol/MatchEnums.h"

class LightSettings2D;
class Silhouette;

/// What the use button does at a trigger.
enum class TriggerType { None, Vent, Mission, EmergencyReport, GreenMap, Monitoring, Shop, EmergencyMission };

/// A place on the map where the local player can use something. The thing's edge glows while the player is in its
/// room, and all of it lights up while the player stands here. `MapSite::AddTrigger` builds one.
class BaseTrigger : public Component {
public:
    virtual void Init();
    virtual void SetEnable(bool enable);
    virtual void EnterTrigger();
    virtual void LeaveTrigger();
    virtual void SetEdgeLight(bool edge);
    virtual void SetHighLight(bool highLight);
    virtual void StartOperate() { isOpreting = true; }
    virtual void EndOperate() { isOpreting = false; }

    bool IsUsableBy(ActorType actorType) const {
        return curEnable && (tartgetType == ActorType::None || tartgetType == actorType);
    }

    TriggerType type = TriggerType::None;
    /// `None` lets everyone use it.
    ActorType tartgetType = ActorType::None;
    bool curEnable = false;
    bool isOpreting = false;

    // Its looks; each may be missing.
    Ref<SpriteRenderer> marker; ///< Bobs over the thing while the player stands here.
    Ref<Silhouette> edgeGlow;
    Ref<Silhouette> highLightGlow;
    Ref<LightSettings2D> lightSettings;

protected:
    void Awake() override;

    /// Black turns the highlight off.
    void SetHighLightColor(Color added);
    /// Off, the thing shows at full brightness in the dark.
    void SetShadowed(bool shadowed);
    /// Switches the object's trigger colliders and leaves solid ones alone.
    void SetAreaEnabled(bool enabled);

private:
    void ShowMarker(bool shown);
};
