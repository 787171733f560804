#pragma once

#include "core/kit/Node.h"

/// The free-talk switch of the meeting and of the waiting room's chat.
struct MicrophoneButton {
    Widget<Button> button;
    Ref<SceneObject> offLook;
};

MicrophoneButton BuildMicrophoneButton(Node parent, const Place& place);
