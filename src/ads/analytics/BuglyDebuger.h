#pragma once

#include "core/Prelude.h"
#include "engine/scene/FirstValues.h"

/// Starts the crash reports, once for the process.
class BuglyDebuger : public Component {
public:
    static void InitSDK();

private:
    void Start() override { InitSDK(); }

    static inline bool hasInit = false;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, hasInit};
};
