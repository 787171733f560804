/*
 * Keeps a head picture and a name field in step with the ChangeName and ChangeHead messages. It
 * listens only between OnEnable and OnDisable, so whoever shows the view sets the first values
 * itself, as UIMenuMyPlayerCard::Init does.
 */
#include "social/cards/ProfileView.h"

#include "core/bus/ClientMsgListener.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "social/menus/UIManager.h"

namespace ZORP {

void ProfileView::ShowHead(int headIndex) {
    playerIcon->SetSprite(UIManager::Instance()->Head(headIndex));
}

void ProfileView::OnEnable() {
    ClientMsgListener::AddListener(ClientListenerType::ChangeName, {this, &ProfileView::ChangeName});
    ClientMsgListener::AddListener(ClientListenerType::ChangeHead, {this, &ProfileView::ChangeHead});
}

void ProfileView::OnDisable() {
    // Must name the same pairs as OnEnable, or a listener stays behind on a hidden view.
    ClientMsgListener::RemoveListener(ClientListenerType::ChangeName, {this, &ProfileView::ChangeName});
    ClientMsgListener::RemoveListener(ClientListenerType::ChangeHead, {this, &ProfileView::ChangeHead});
}

void ProfileView::ChangeName(const Payload& name) {
    nameInput->SetText(name.As<std::string>());
}

void ProfileView::ChangeHead(const Payload& headIndex) {
    ShowHead(headIndex.As<int>());
}

} // namespace ZORP
