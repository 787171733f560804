#pragma once

#include "tasks/planet/PlanetPanel.h"
#include "tasks/planet/turning/TurningPiece.h"

/// Either the loose key, which is carried to the lock, or the key in the lock, which is turned.
class MoveKey final : public TurningPiece {
public:
    void OnBeginDrag();
    void OnDrag(const PointerEvent& event);
    void OnEndDrag();

    bool isEnter = false; ///< This is the key in the lock.
    /// The lock, with the children "target", "enter", "key" and "end".
    Ref<SceneObject> targetPos;
    /// Stands in for the loose key while that hovers over the lock.
    Ref<SceneObject> childKey;

private:
    void Start() override;
    void Update() override;

    bool IsAtLock() const;
    void ShowInLock(std::string_view part, bool shown) const;
    void Insert();
    void Unlock();
};

/// Put the key in the lock and give it a quarter turn. Both keys stay as they were left.
class InsertKeys final : public PlanetPanel {
public:
    void TheMissionComplete();
};

void BuildInsertKeys(Node parent, MissionType type);
