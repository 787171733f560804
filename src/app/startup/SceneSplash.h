#pragma once

#include "core/Prelude.h"

/// The first screen. It starts the download of the configuration and opens the lobby once that is applied; after a
/// failure it stays, under `VersionBlocker`'s notice.
class SceneSplash : public Component {
public:
    /// Opens the privacy page.
    void Connection();
    /// Opens the user agreement, or the privacy page when there is none.
    void ConnectionAgreement();

private:
    void Start() override;
    Routine Load();
};

Ref<SceneSplash> BuildSplash(Node parent);
