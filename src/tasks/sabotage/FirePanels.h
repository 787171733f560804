/*
 * Declares the fire emergency once, in FirePanel, with four named types that add nothing but their
 * identity, and a builder for each. A fire is known by an id from 0 to kFires - 1, which indexes
 * all the arrays.
 */
#pragma once

#include <array>

#include "tasks/framework/BaseMission.h"

class DragPiece;

/// Drag the extinguisher to each of three fires.
class FirePanel : public BaseMission {
public:
    static constexpr int kFires = 3;

    void OnInit() override;
    void OnPointItemDown();
    void OnFireEnter(int id);

    std::array<Ref<SceneObject>, kFires> fireScale;
    Ref<DragPiece> extinguisher;
    Ref<SceneObject> smoke; ///< The foam at the nozzle, with its hiss.
    Ref<AudioSource> crackle;

private:
    void OnFireOut(int id);

    // Set when a fire's shrink has ended; completion counts these.
    std::array<bool, kFires> isExtinguish{};
    // Set from the first contact and cleared in OnInit, so each fire's shrink starts once a round.
    std::array<bool, kFires> dying_{};
};

class Task_FixFireCafeteria final : public FirePanel {};
class Task_FixFireCommunications final : public FirePanel {};
class Task_FixFireEngine final : public FirePanel {};
class Task_FixFireElectrical final : public FirePanel {};

void BuildFixFireCafeteria(Node parent, MissionType type);
void BuildFixFireCommunications(Node parent, MissionType type);
void BuildFixFireEngine(Node parent, MissionType type);
void BuildFixFireElectrical(Node parent, MissionType type);
