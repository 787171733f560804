#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"

/// The downloaded static configuration.
struct ClientStaticConfig {
    /// None until it has arrived.
    static std::optional<ClientStaticConfig> Instance;

    std::string GameServerAdress; ///< The realm, as host:port.
};

namespace Model {

/// Starts networking: downloads the realm's address, then signals that logging in may begin. If the download fails,
/// or names no realm, there is no login in this run and the network error blocks the game.
class Init final : public Component {
public:
    static inline bool m_init = false;

private:
    void Start() override;
    Routine Download();
};

} // namespace Model
