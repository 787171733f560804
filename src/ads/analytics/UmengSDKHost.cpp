/*
 * Passes the game's events on to the analytics service, provided that the host in `ins` has
 * started it. `Awake` publishes the instance, plugs `Event` into the `Reporter` and starts the
 * service; the static operations then check `HasRun` at each call and drop what comes too early.
 */
#include "ads/analytics/UmengSDKHost.h"

#include "core/ports/Reporter.h"
#include "engine/Application.h"
#include "platform/analytics/Analytics.h"

namespace {

// The user levels that mark a redeemed code.
constexpr int kFirstCdKeyLevel = 100;
constexpr int kLaterCdKeyLevel = 101;

} // namespace

void UmengSDKHost::Awake() {
    ins = this;
    // From here on, what game code gives to the `Reporter` arrives in `Event`, without that code
    // knowing this class.
    Reporter::PlugIn([](std::string_view ev) { Event(ev); });
    Run();
    Object().KeepAcrossScenes();
}

void UmengSDKHost::Start() {
    ins = this;
    // `Awake` has run by now, so this event passes the `HasRun` check.
    Reporter::Event("scene_Splash");
}

void UmengSDKHost::Run() {
    if (std::exchange(hasRun, true)) return;
    Analytics::Start(engine::Application::Setting("analyticsAppKey"), "App_Android");
    Analytics::SetLogEnabled(false);
}

void UmengSDKHost::Event(std::string_view id, std::string_view label) {
    if (HasRun()) Analytics::Event(id, label);
}

void UmengSDKHost::SetUserLevel(int lv) {
    if (!HasRun()) return;
    Analytics::SetUserLevel(lv);
    Analytics::UseItem("测试道具", 1, 1);
}

void UmengSDKHost::UseItem(std::string_view itemId, int itemCount, double price) {
    if (HasRun()) Analytics::UseItem(itemId, itemCount, price);
}

void UmengSDKHost::RecordCdKeyFirst() {
    // Calls the service directly, since `SetUserLevel` of this class would also report an item.
    if (HasRun()) Analytics::SetUserLevel(kFirstCdKeyLevel);
}

void UmengSDKHost::RecordCdKeyMulti() {
    if (HasRun()) Analytics::SetUserLevel(kLaterCdKeyLevel);
}

void UmengSDKHost::StartLevel(std::string_view levelName) {
    if (HasRun() && !levelName.empty()) Analytics::StartLevel(levelName);
}

void UmengSDKHost::FinishLevel(std::string_view levelName) {
    if (HasRun() && !levelName.empty()) Analytics::FinishLevel(levelName);
}

void UmengSDKHost::FailLevel(std::string_view levelName) {
    if (HasRun() && !levelName.empty()) Analytics::FailLevel(levelName);
}
