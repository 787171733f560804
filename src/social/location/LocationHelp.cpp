/*
 * Seeks the device's position and uploads it. BeginGetLocation starts SeekFix, which asks either
 * the location service or the bridge object bound in Start; both answers end in
 * OnLocationComplete, which stores the coordinates and sets isLocationOK. Update polls that flag
 * and sends once the gate is connected, the login is done and the player's data is ready, so a fix
 * may come before or after the login.
 */
#include "social/location/LocationHelp.h"

#include "app/config/ServerGameConfig.h"
#include "app/device/BpAndroidTools.h"
#include "app/player/PlayerDataManager.h"
#include "engine/base/Log.h"
#include "net/session/LoginHelper.h"
#include "platform/location/LocationService.h"

using namespace engine;

namespace ZORP {
namespace {

constexpr const char* kTag = "LocationHelp";
constexpr int kPatienceSeconds = 20;

} // namespace

// Does nothing when Start bound no bridge object. A std::exception from the bridge is logged and
// goes no further, so callers need not handle one.
template <class... Args>
void LocationHelp::Call(std::string_view errorPrefix, std::string_view method, Args... args) const {
    try {
        if (mgrJC) mgrJC->Call(method, args...);
    } catch (const std::exception& error) {
        Log::Error("{}{}{}", Object().Name(), errorPrefix, error.what());
    }
}

void LocationHelp::BeginGetLocation() {
    StopRoutines();
    StartRoutine(SeekFix());
}

void LocationHelp::OnLocationComplete(const std::string& param) {
    // 31.5#121.25 gives latitude 31.5 and longitude 121.25. After a failed parse the former values
    // and isLocationOK stay as they were.
    const auto place = Coordinates::Parse(param, '#');
    if (!place) return Log::Error("The location's answer is not two numbers");
    Latitude = place->latitude;
    Longitude = place->longitude;
    isLocationOK = true;
}

void LocationHelp::ShowToast(const std::string& tag, const std::string& message) const {
    Call("[showToast] error: ", "showToast", tag, message);
}

void LocationHelp::OpenActivity(const std::string& url) const {
    Call("", "openActivity", url);
}

void LocationHelp::EnableDebug() const {
    Call("", "enableDebug", true, true);
}

void LocationHelp::InitLocation() const {
    Call("", "InitLocation");
}

void LocationHelp::Awake() {
    instance = this;
    Object().KeepAcrossScenes();
    Bridge::Listen(Object(), "OnLocationComplete", {this, &LocationHelp::OnLocationComplete});
}

void LocationHelp::Start() {
    isLocationOK = false;
    if (auto bound = BpAndroidTools::BindIdentifiers(Object().Name())) mgrJC = std::move(bound);
}

void LocationHelp::Update() {
    const ServerGameConfig& gate = ServerGameConfig::ins;
    if (isSendGps || !isLocationOK || !gate.mConnect || !gate.mLogin || !PlayerDataManager::ins->mInit) return;
    // Set before sending and not cleared again, so later fixes are not uploaded.
    isSendGps = true;
    ShowToast(kTag, "开始上传经纬度");
    LoginHelper::ins.sendLocation(Latitude, Longitude);
}

Routine LocationHelp::SeekFix() {
    co_await RealSeconds(1);
    if (useType == 0) {
        co_await AskLocationService();
    } else {
        Call("[beginGetLocation] error: ", "beginGetLocation");
    }
}

Routine LocationHelp::AskLocationService() {
    using Status = LocationService::Status;
    if (!LocationService::IsEnabledByUser()) co_return Log::Info("没有打开定位");

    LocationService::Start();
    int secondsLeft = kPatienceSeconds;
    // Looks once a second, for at most 20 waits, while the service is still starting.
    for (; LocationService::GetStatus() == Status::Initializing && secondsLeft > 0; --secondsLeft)
        co_await RealSeconds(1);
    if (secondsLeft <= 0) co_return Log::Info("时间到");
    if (LocationService::GetStatus() == Status::Failed) co_return Log::Info("无法使用定位");

    const LocationService::Fix fix = LocationService::LastData();
    const std::string found = fmt::format("经纬度: {} {}", fix.latitude, fix.longitude);
    Log::Info("{} {} {} {}", found, fix.altitude, fix.horizontalAccuracy, fix.timestamp);
    ShowToast(kTag, found);
    LocationService::Stop();
    // Uses the bridge's text form, so both ways share one parser and one place that sets
    // isLocationOK.
    OnLocationComplete(fmt::format("{}#{}", fix.latitude, fix.longitude));
}

} // namespace ZORP
