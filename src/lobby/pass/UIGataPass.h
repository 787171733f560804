#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "lobby/pass/PassTrack.h"
#include "ui/activity/BaseActivity.h"

/// The screen "GataPass": the day's reward track, the videos that advance it or switch adverts off, and the button
/// that goes on to a quick match.
class UIGataPass : public BaseActivity {
public:
    /// How near one of the track's pets is to being owned.
    struct ChipMeter {
        Ref<Image> pet, fill;
        Ref<Label> text;
    };

    Ref<SceneObject> trackArea, emptyNote;
    Ref<Image> slider;
    std::array<ChipMeter, 2> chipMeters;
    Ref<Button> closeAdBtn, matchBtn;
    Ref<Label> closeAdTxt, removeAdTxt, matchTxt;
    PassTexts texts;

    void OnClick(bool isCloseAD);
    void OnClickMatch();
    void OnClickOpen(const std::string& name);
    /// Refused during a search, which only this screen can cancel.
    void CloseOnClick();
    void OnBack() override { CloseOnClick(); }

private:
    void OnEnable() override;
    void Init();
    void SliderValueChangeCheck();
    void ShowTrack();
    void ShowAdCounts();
    void ShowMatchButton();
    void UpdateCountDown();

    std::optional<PassTrack> track_;
    std::vector<Ref<SceneObject>> claimedMarks_;
    bool isMatch = false;
    int time = 0; ///< Seconds of searching.
};

Ref<UIGataPass> BuildGataPass(Node parent);
/// Step `index` of the track. The result is its mark of being claimed.
Ref<SceneObject> BuildPassStep(Node track, int index, const PassTrack::Step& step);
