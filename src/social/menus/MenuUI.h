#pragma once

#include "core/Prelude.h"
#include "engine/scene/FirstValues.h"

namespace ZORP {

/// The lobby's side of the social layer: what opens with the lobby, and what the lobby's buttons open.
class MenuUI : public Component {
public:
    static inline Ref<MenuUI> ins;
    /// Until the lobby has started once.
    static inline bool FirstEnter = true;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, FirstEnter};

    void OnClickRank();
    void OnClickFriend(int enterGame);
    /// Has `RoleInit` run when the player's record next arrives.
    void LoginOK();
    /// Opens the profile with its name locked.
    void RoleInit();

    static int GetTimestampSeconds();
    /// The Unix time of today's midnight, for a device whose clock is at UTC+8.
    static int GetTimestampDaySeconds();

private:
    void Start() override;
    static void OpenProfile(int typeId);
    static void ReconnectIfDown();
};

} // namespace ZORP
