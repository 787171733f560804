#pragma once

#include "social/cards/ProfileView.h"
#include "social/menus/UIMenuBase.h"

namespace ZORP {

/// The profile badge in the lobby's corner. It gives a player who has no name yet the stored one, or a random one.
class UIMenuPlayerInfo : public UIMenuBase {
public:
    static constexpr int kEditable = 0;
    static constexpr int kReadOnly = 1;

    Ref<ProfileView> profile;
    Ref<Label> text_ID;
    Ref<SceneObject> btnName;

    void SetTypeId(int typeId);
    void OnClickRandName();
    /// Opens the player's own card.
    void OnClickButton();

    void OnSetup() override;
    void Init() override { StartRoutine(ShowOnceLoggedIn()); }

private:
    Routine ShowOnceLoggedIn();
    void OnNameInPutOver();
    void SavePlayerName(const std::string& typed);
};

} // namespace ZORP
