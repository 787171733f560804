#pragma once

#include "engine/physics/Collider.h"
#include "tasks/planet/PlanetPanel.h"

class EventData;

/// Shoot down twenty of the asteroids that drift past the turret's window.
class CleanRocks final : public PlanetPanel {
public:
    static constexpr int kRocks = 20;
    static constexpr char kAimTag[] = "IMG_AIM";
    static inline Ref<CleanRocks> Instance;

    void OnSetup() override;
    void Reset(std::shared_ptr<MissionCell> cell) override;
    void OnInit() override;
    void OnClick(const PointerEvent& event);
    void HideEnable() { collider2D->SetEnabled(false); }
    void OnRockHit();

    int curStep = 0;
    Ref<Label> text;
    Ref<EventData> BG;
    Ref<SceneObject> transform_AIM;
    Ref<engine::Collider> collider2D; ///< The aim's, on for a moment after each shot.

private:
    void ShowCount();
};

/// An asteroid. It tumbles leftwards until it is hit or leaves the window.
class RockBehavior final : public Component, public engine::ContactListener {
public:
    void Destroy() { Object().Destroy(); }

    float speed = 0;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool hit_ = false;
};

void BuildCleanRocks(Node parent, MissionType type);
