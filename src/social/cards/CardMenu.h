#pragma once

#include "social/menus/UIMenuBase.h"

namespace ZORP {

/// A menu whose panel pops in as it opens and shrinks away before it closes.
class CardMenu : public UIMenuBase {
public:
    void Init() override { ZoomInWrapper(); }
    void UIResponse_Quit() { StartRoutine(StartCloseUI()); }

private:
    Routine StartCloseUI() {
        co_await ZoomOut(wrapper);
        UIResponse_Close();
    }
};

} // namespace ZORP
