#pragma once

#include <string>

#include "core/Prelude.h"

/// Components for trying things out in a scratch scene. The game places none of them.
namespace Dev {

/// Shows a blank render texture, provided that it has a camera.
class CameraTest : public Component {
public:
    Ref<Camera> cam;
    Ref<Image> img;

private:
    void OnEnable() override;
};

/// Plays states of its object's animator on the keys A, S and D.
class CustomAnimationController : public Component {
public:
    Ref<Animator> animator;
    std::string animator_A = "Walk";
    std::string animator_S = "Scared";
    std::string animator_D = "Sad";

private:
    void Awake() override;
    void Update() override;
};

/// Types a text out.
class DoText : public Component {
public:
    Ref<Label> text;

private:
    void Start() override;
};

/// Lets anything reach one image.
class TestImageHolder : public Component {
public:
    static inline Ref<TestImageHolder> instance;
    Ref<Image> img;

private:
    void Awake() override { instance = this; }
};

/// Logs a line before and after waiting for a busy thread.
class NewBehaviourScript1 : public Component {
    void Start() override;
};

/// Logs a line before and after waiting fifty frames.
class NewBehaviourScript2 : public Component {
    void Start() override;
};

// Blanks to start from.
class ClickController : public Component {};
class Test : public Component {};
class LocalServer {};

} // namespace Dev
