#pragma once

#include <gmock/gmock.h>

#include "engine/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/ErrorBoundary.h"
#include "engine/scene/Scenes.h"
#include "support/TempFolder.h"

/// A headless engine on a clock that the test steps. The test fails when the error boundary catches anything that
/// it did not announce in `expectedErrors`.
class RuntimeTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    RuntimeTest() { Restart(); }
    ~RuntimeTest() override {
        runtime.reset();
        EXPECT_EQ(ErrorsCaught(), expectedErrors) << "errors caught at the boundary";
    }

    /// By the error boundary since this test began.
    int ErrorsCaught() const { return engine::ErrorBoundary::Count() - errorsBefore_; }

    /// A new engine on the same data folder, with the present `options`.
    void Restart() { runtime.emplace(clock, options); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(kFrame);
            runtime->Step();
        }
    }
    void RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

    /// False when `seconds` pass first.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10) {
        for (const double end = clock.Seconds() + seconds; !condition(); Step()) {
            if (clock.Seconds() >= end) return false;
        }
        return true;
    }

    /// A `T` on a new root object.
    template <class T, class... Args>
    static engine::Ref<T> Spawn(Args&&... args) {
        return engine::SceneObject::Create(engine::TypeName(typeid(T)))->Add<T>(std::forward<Args>(args)...);
    }

    TempFolder folder;
    engine::ManualClock clock;
    engine::RuntimeOptions options{
        .dataFolder = folder.Path(), .deviceId = "test-device", .settings = engine::Settings::Shipped()};
    std::optional<engine::Runtime> runtime;
    int expectedErrors = 0;

private:
    int errorsBefore_ = engine::ErrorBoundary::Count();
};
