#pragma once

#include "core/screens/BaseUI.h"

/// The marquee: scrolls the server's announcement across the screen, when there is one. Nobody opens or closes it.
class TipServer : public BaseUI {
public:
    Ref<Label> text;

private:
    void Update() override;
};

Ref<TipServer> BuildMarquee(Node parent);
