#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "protocol/Messages.h"

/// The three ways into a match, and the change of scene once the server has a room. It sits on the lobby screen and
/// on the end screen.
class RpcRoom final : public Component {
public:
    void CreateRoom(int gameMode);
    void QuickMatch(int gameMode);
    /// `vid` is the room code as typed. One that does not parse asks for room 0.
    void JoinRoom(std::string_view vid);

    void MapChange(const MP2C_MapChange& change);

private:
    void OnEnable() override;
    void OnDisable() override;
};
