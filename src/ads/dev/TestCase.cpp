/*
 * Tries out the analytics service under a test key of its own, with logging on. `Start` runs the
 * whole sequence at once, from starting the service to signing off, while `OnG11111UI` builds a
 * button whose click sets user level 2.
 */
#include "ads/dev/TestCase.h"

#include "core/kit/Node.h"
#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "platform/analytics/Analytics.h"

void Dev::TestCase::Start() {
    Analytics::Start(engine::Application::Setting("testAnalyticsAppKey"), "App Store");
    Analytics::SetLogEnabled(true);
    Analytics::SetLogEncrypted(true);
    Analytics::ProfileSignIn("fkdafjadklfjdklf");
    Analytics::ProfileSignIn("jfkdajfdakfj", "app strore");
    engine::Log::Info("GA.ProfileSignOff();");
    Analytics::ProfileSignOff();
}

void Dev::TestCase::OnG11111UI() {
    engine::Instantiate([this] {
        Node::Canvas("TestCaseRoot")
            .Button("Event", {Anchor::TopLeft, {150, -100}, {500, 100}}, {.text = "Event"})
            .OnClick(this, [] { Analytics::SetUserLevel(2); });
    });
}
