#pragma once

#include "core/Prelude.h"

namespace ZORP {

class UIMenuFriend;

/// The popup that takes a name or an id to search for.
class UIMenuFindFriend : public Component {
public:
    Ref<SceneObject> bg;
    Ref<InputField> inputField;

    void Show(Ref<UIMenuFriend> menu);
    void onClickOK();
    void onClickClose() { StartRoutine(StartCloseUI()); }

private:
    Routine StartCloseUI();

    Ref<UIMenuFriend> friendMenu;
};

} // namespace ZORP
