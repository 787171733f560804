#pragma once

#include "ads/analytics/UmengSDKHost.h"
#include "platform/analytics/Analytics.h"

/// Tells the analytics service when the game pauses, resumes and quits.
class UmengManager : public Component {
    void OnApplicationPause(bool paused) override {
        if (UmengSDKHost::HasRun()) paused ? Analytics::Pause() : Analytics::Resume();
    }
    void OnApplicationQuit() override { Analytics::EndProcess(); }
};
