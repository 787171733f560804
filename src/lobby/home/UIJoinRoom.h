#pragma once

#include "core/screens/BaseUI.h"

/// The popup that asks for a room code. The lobby screen does the joining.
class UIJoinRoom : public BasePopUp {
public:
    Ref<InputField> roomIdInputField;

    void OnClick(SceneObject& clicked) {
        if (clicked.Name() == "Close") OnBack();
    }
};
