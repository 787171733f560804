#pragma once

#include "core/Prelude.h"

/// Starts the crash reports, once for the process.
class BuglyDebuger : public Component {
public:
    static void InitSDK();

private:
    void Start() override { InitSDK(); }

    static inline bool hasInit = false;
};
