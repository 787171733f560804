#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/FirstValues.h"

/// The start-up keeper. It outlives scenes, downloads the remote configuration once, with no retry, and hands the
/// document to the services that have sections in it.
class RunForever : public Component {
public:
    static inline Ref<RunForever> ins;
    static inline bool IsFirstGameLogin = true; ///< Until the lobby has started once.
    static inline bool VersionOut = false;      ///< The document is for a newer client.
    static inline bool NetError = false;        ///< The download, the document or its tables failed.
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, IsFirstGameLogin, VersionOut, NetError};

    /// Starts the download, if there is a keeper.
    static void CheckWeaponConfig();
    /// Takes a downloaded document into use. Throws when it or one of its tables is malformed.
    void Apply(const std::string& document);

private:
    void Awake() override;
    Routine CheckWeapon();
    void InitServices(const std::string& document);
    Routine AsyncLoadAD();
};
