#pragma once

#include <vector>

#include "core/screens/BaseUI.h"

/// The ducks' console, the popup "SabotageTask_Use". Each sabotage task unlocks one of its four buttons.
class SabotageWatch_Use final : public BasePopUp {
public:
    static constexpr int kButtons = 4;

    /// Asks the server for the sabotage, unless it is locked, cooling down, or an emergency runs.
    void OnClickBtn(int id);
    void ShowTime();
    void UIResponse_Close();
    void closeDelay() { Object().SetActive(false); }

    Ref<Animator> uiAnim;
    Ref<AudioSource> audioSrc;
    // One of each for every button.
    std::vector<Ref<Image>> icons;
    /// Beside each cool-down text; both fade while there is nothing to wait for.
    std::vector<Ref<Image>> clocks;
    std::vector<Ref<Label>> showDescTxt;
    std::vector<Ref<Label>> showTimeTxt;

private:
    void OnEnable() override;
    void Update() override { ShowTime(); }
    void OnDisable() override { CancelCall(&SabotageWatch_Use::closeDelay); }
};

Ref<SabotageWatch_Use> BuildSabotageConsole(Node parent);
