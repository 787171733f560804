#pragma once

#include "social/cards/CardMenu.h"
#include "social/cards/ProfileView.h"

namespace ZORP {

/// The player's own card, where the name is edited and the head picker opened.
class UIMenuMyPlayerCard : public CardMenu {
public:
    Ref<ProfileView> profile;
    Ref<Label> myPlayerID, myPlayerFollowCount, myPlayerFansCount, myPlayerGetPraiseCount;

    void Init() override;
    void EditPlayerName();
    void OnNameInPutOver();
    void OnClickToShowPlayerIconSetting();
    void UIResponse_Quit();

private:
    void SavePlayerName();
};

} // namespace ZORP
