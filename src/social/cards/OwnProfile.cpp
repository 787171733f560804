#include "social/cards/OwnProfile.h"

#include "app/player/PlayerDataManager.h"
#include "app/progress/ProgressKeys.h"
#include "core/bus/ClientMsgListener.h"
#include "core/bus/MsgFacade.h"
#include "core/screens/Tips.h"
#include "core/util/Extensions.h"
#include "engine/base/Strings.h"
#include "net/session/LoginHelper.h"
#include "social/filter/SensitiveCfg.h"

std::string OwnProfile::Fit(const std::string& typed) {
    const std::string filtered = SensitiveCfg::SensitiveCheck(typed);
    std::string name = Extensions::SubString(filtered, kNameColumns);
    if (name != filtered) Tips::Notice("名字太长，已截短为12个字母或6个汉字");
    return name;
}

void OwnProfile::Rename(const std::string& name) {
    // A blank name is none, and the gate keeps the old one: so does the device, and the fields show it again.
    if (engine::Trim(name).empty()) {
        const std::string kept = ProgressKeys::kPlayerName.Get();
        ClientMsgListener::SendMessage(ClientListenerType::ChangeName, kept);
        return TellLobby(kept);
    }
    ProgressKeys::kPlayerName.Set(name);
    ClientMsgListener::SendMessage(ClientListenerType::ChangeName, name);
    TellLobby(name);
    RoleData& me = PlayerDataManager::ins->roleData;
    if (me.AccountID == 0) return; // The profile badge sends the kept name once the gate has named the account.
    me.Name = name;
    LoginHelper::ins.sendPlayerName(name);
}

void OwnProfile::TellLobby(const std::string& name) {
    if (name.empty()) return; // The lobby starts no match while its field is empty.
    MsgFacade::SendMsg(MsgType::ChangePlayerName, name);
}

void OwnProfile::ChangeHead(int headIndex) {
    PlayerDataManager::ins->roleData.headIndex = headIndex;
    LoginHelper::ins.sendPlayerHeadIndex(headIndex);
    ClientMsgListener::SendMessage(ClientListenerType::ChangeHead, headIndex);
}
