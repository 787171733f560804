#pragma once

#include <vector>

#include "core/Prelude.h"

class BaseTrigger;

/// Fades the plate it sits on while a station of the map lies beneath it, or with `overPlayers` a player, so that what
/// a player must find or watch stays seen.
class ClearView : public Component {
public:
    static constexpr float kFaded = 0.25f;

    bool overPlayers = false;

private:
    void Awake() override;
    void LateUpdate() override;
    bool CoversAStation(const engine::Rect& plate);
    bool CoversAPlayer(const engine::Rect& plate) const;

    Ref<engine::CanvasGroup> group_;
    std::vector<Ref<BaseTrigger>> stations_;
};
