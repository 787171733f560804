#pragma once

#include "core/Prelude.h"

/// Covers the game, in every scene, once start-up has found the client out of date or the network down.
class VersionBlocker final : public Component {
public:
    /// When out of date: opens the update's page, or quits if there is none.
    void OncLICK();
    /// The same, and quits after a network error.
    void OnClickGo();
    /// Goes on with the old client, where the configuration allows that.
    void OnClickClose();

    Ref<SceneObject> canvas;
    Ref<Label> txt;
    Ref<SceneObject> btn_close;

private:
    void Start() override;
    void Update() override;

    int frames_ = 0;
};

/// On a canvas of its own, above all others.
Ref<VersionBlocker> BuildVersionBlocker();
