#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/resources/Sprite.h"

/// Plays frames on its object's image again and again, and shows nothing in the pauses between the runs.
class UIPlayAnim : public Component {
public:
    std::vector<engine::SpritePtr> ActivatorTexture;
    // In seconds: before the first run, between runs, and for each frame.
    float startTimer = 0;
    float intervalTime = 0;
    float speed = 0.1f;

private:
    void Awake() override;
    void OnEnable() override { After(startTimer, &UIPlayAnim::Play); }
    void Update() override;
    void Play() { ActivateWait = true; }

    Ref<Image> myImage;
    bool ActivateWait = false;
    size_t i = 0;
    double nextFire = 0;
};
