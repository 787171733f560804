#pragma once

#include "core/screens/BaseUI.h"

/// Says that the match is out of reach, and leads back to the lobby.
class UIOffline : public BaseUI {
public:
    void OnClickBack();
};

Ref<UIOffline> BuildOffline(Node parent);
