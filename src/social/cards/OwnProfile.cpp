#include "social/cards/OwnProfile.h"

#include "app/player/PlayerDataManager.h"
#include "app/progress/ProgressKeys.h"
#include "core/bus/ClientMsgListener.h"
#include "core/bus/MsgFacade.h"
#include "net/session/LoginHelper.h"

void OwnProfile::Rename(const std::string& name) {
    PlayerDataManager::ins->roleData.Name = name;
    LoginHelper::ins.sendPlayerName(name);
    ProgressKeys::kPlayerName.Set(name);
    TellLobby(name);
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
