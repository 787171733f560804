#pragma once

#include "social/friends/UIFriendListItem.h"

void BuildFriendsMenu(Node layer);
/// A menu without logic of its own.
void BuildRankMenu(Node layer);
Ref<ZORP::UIFriendListItem> BuildFriendRow(Node list);
