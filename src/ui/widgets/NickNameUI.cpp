#include "ui/widgets/NickNameUI.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"

namespace {

constexpr Vec2 kParked{9999, 9999};

} // namespace

void NickNameUI::Init(Ref<Actor> owner) {
    Object().SetActive(true);
    mCamera = Camera::Main();
    actor = std::move(owner);
    // PENDING(lobby): the name and its colour, once Actor has landed
}

void NickNameUI::SetEnable(bool state) {
    if (std::exchange(enable, state) && !state) Object().SetPosition(kParked);
}

void NickNameUI::LateUpdate() {
    // PENDING(lobby): follow the actor, once Actor has landed
}
