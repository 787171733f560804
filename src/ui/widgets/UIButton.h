#pragma once

#include "core/Prelude.h"

/// A button that can be made to count down before it is usable again. The count pauses while it is hidden.
class UIButton : public Component {
public:
    Ref<Button> btn;
    Ref<Label> coolDownTxt;

    void StartTimer(float seconds);
    /// During a count, "usable" takes effect when the count ends.
    void SetInteractable(bool state);

    float timer = 0;
    /// True once it has cooled down, that is while no count runs.
    bool coolDown = true;
    bool curInteractable = true;

private:
    void Update() override;
    void EndCount();

    int skip = 0;
};
