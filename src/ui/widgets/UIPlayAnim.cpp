/*
 * Steps through the sprites while ActivateWait is set; Play sets it, and the end of the list
 * clears it.
 */
#include "ui/widgets/UIPlayAnim.h"

#include "engine/time/Time.h"
#include "engine/widgets/Image.h"

void UIPlayAnim::Awake() {
    myImage = Object().Get<Image>();
    myImage->SetEnabled(false);
}

void UIPlayAnim::Update() {
    myImage->SetEnabled(ActivateWait);
    if (!ActivateWait) return;

    // An empty list ends its run at once.
    if (i >= ActivatorTexture.size()) {
        ActivateWait = false;
        i = 0;
        After(intervalTime, &UIPlayAnim::Play);
    } else if (engine::Time::Now() > nextFire) {
        nextFire = engine::Time::Now() + speed;
        myImage->SetSprite(ActivatorTexture[i++]);
        myImage->SetNativeSize();
    }
}
