#pragma once

#include "core/screens/BaseUI.h"

/// The picture that explains a side to a new player, in its first three matches on that side. It follows the reveal,
/// and play goes on behind it.
class UIPrompt : public BasePopUp {
public:
    /// The card lets the coach speak first.
    static constexpr float kDelay = 7;

    Ref<SceneObject> background, seamanPrompt, killerPrompt;

private:
    void Start() override;
    void Dismiss();
};

Ref<UIPrompt> BuildPrompt(Node parent);
