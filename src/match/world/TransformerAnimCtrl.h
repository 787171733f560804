#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

/// Runs a machine's looping animation in fits and starts, so that no two machines keep time.
class TransformerAnimCtrl : public Component {
public:
    // For its clip to call.
    void RandomRestart();
    void PlayeSound();

    /// The wait before the animator is first enabled.
    float timer = 0;
    Ref<AudioSource> audio;
    std::vector<std::string> clips;

private:
    void Start() override { After(timer, &TransformerAnimCtrl::Resume); }
    void Resume();
};
