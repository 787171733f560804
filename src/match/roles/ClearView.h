#pragma once

#include <vector>

#include "core/Prelude.h"

class BaseTrigger;

/// Fades the plate it sits on while a station of the map lies beneath it, so that what a player must find stays seen.
class ClearView : public Component {
public:
    static constexpr float kFaded = 0.25f;

private:
    void Awake() override;
    void LateUpdate() override;
    bool CoversAStation();

    Ref<engine::CanvasGroup> group_;
    std::vector<Ref<BaseTrigger>> stations_;
};
