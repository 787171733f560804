#pragma once

#include "core/Prelude.h"

/// The coach's switch. A change counts from the next match.
class OpenTeach : public Component {
public:
    /// The server may switch the coach off for everybody.
    static bool IsCoachOn();

    void OnClick();

    Ref<Label> _text;
    Ref<Image> face;

private:
    void Start() override;
    void ShowState();
};

/// Adds the button to a row of the options screen, which goes when the server withdraws the coach.
Ref<OpenTeach> BuildCoachSwitch(Node row);
