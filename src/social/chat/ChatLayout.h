#pragma once

#include "core/Prelude.h"

class UIChatFriendListItem;
class UIChatListItem;
class UIMenuChat;

void BuildChatMenu(Node layer);
/// The player's `own` lines stand at the right.
Ref<UIChatListItem> BuildChatLine(Node list, bool own);
Ref<UIChatFriendListItem> BuildChatFriend(Node list, Ref<UIMenuChat> chat);
