/*
 * Declares the card component: BuildSuitItem returns it with its widgets, UISuit::Awake then
 * assigns suitData, and only after that can UISuit refresh the card and read isUnlock to answer a
 * click.
 */
#pragma once

#include <memory>
#include <string>

#include "core/Prelude.h"

struct SuitData;

/// One suit's card on the suit screen.
class SuitItem : public Component {
public:
    Ref<Image> suitImg, niche;
    Ref<Image> slider;
    Ref<Label> suitItemName, numTxt, limitTime;
    Ref<SceneObject> lockImg, selectImg, trialTxt;
    Ref<SceneObject> videoCue, wearCue; ///< What a click does.

    std::shared_ptr<SuitData> suitData;
    bool isUnlock = false;

    void Refresh(std::shared_ptr<SuitData> data);
    void UpdateSelectState(const std::string& suitName);
    void OnClick();
};

Ref<SuitItem> BuildSuitItem(Node list);
