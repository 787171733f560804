#pragma once

#include "core/screens/BaseUI.h"

/// The splash that announces a meeting: the popup "tip_animations". When it goes it opens the meeting screen.
class TipAnimations : public BasePopUp {
public:
    static constexpr int64_t kEmergency = -1;

    Ref<SceneObject> report, emergenceMeeting;
    Ref<Image> deadBodyImg;
    /// The caller, and the wing that rings the bell.
    Ref<Image> bodyImg, handImg;

    /// `data` is an `int64_t`: the account of the player whose body was found, or `kEmergency`.
    void Show(const Payload& data, Action showAction, Action hideAction) override;
    void Hide() override;

private:
    Routine CloseSoon();
};
