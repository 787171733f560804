#pragma once

#include <string>
#include <string_view>
#include <vector>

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

    /// A service that has a section in the document. The services hand theirs in when the game is put together.
    struct Reader {
        std::string_view name; ///< Its tag in the log.
        bool (*present)() = nullptr;
        /// Given the whole document; may throw, which stops this reader alone.
        void (*read)(const std::string& document) = nullptr;
        /// When set, runs a moment after a successful `read`, on the keeper, which outlives the scene.
        void (*preload)() = nullptr;
    };
    /// Fed in this order, each only when present and under its own guard.
    static inline std::vector<Reader> readers;
    /// Loads the sensitive-word list when the keeper wakes.
    static inline void (*loadWordList)() = nullptr;
    static inline const engine::FirstValues firsts_{
        engine::Lifetime::Runtime, IsFirstGameLogin, VersionOut, NetError, readers, loadWordList};

    /// Starts the download, if there is a keeper.
    static void CheckWeaponConfig();
    /// Takes a downloaded document into use. Throws when it or one of its tables is malformed.
    void Apply(const std::string& document);

private:
    void Awake() override;
    Routine CheckWeapon();
    void InitServices(const std::string& document);
    Routine AsyncLoadAD(void (*preload)());
};
