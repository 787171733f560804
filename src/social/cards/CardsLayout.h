#pragma once

#include <string>

#include "core/Prelude.h"

class PlayerIcon;

void BuildProfileBadge(Node layer);
/// Both players' cards and the head picker. They stand above the menus that open them.
void BuildPlayerCards(Node layer);
Ref<PlayerIcon> BuildPlayerIcon(Node grid, std::string name);
