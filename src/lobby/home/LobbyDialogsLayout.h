#pragma once

#include "core/Prelude.h"

class UIGameLogin;

/// The dialogs that the lobby screen opens itself, bound to it.
void BuildLobbyDialogs(Node parent, Ref<UIGameLogin> lobby);
