#include "ads/ADMgr.h"
#include "ads/ADMgrListener.h"
#include "ads/analytics/BuglyDebuger.h"
#include "ads/analytics/UmengManager.h"
#include "app/device/AndroidPermission.h"
#include "app/device/BpAndroidTools.h"
#include "app/global/XGlobal.h"
#include "app/player/PlayerDataManager.h"
#include "app/startup/RunForever.h"
#include "app/startup/SceneSplash.h"
#include "core/kit/Node.h"
#include "core/language/LanguageConfig.h"
#include "core/language/LanguageManager.h"
#include "core/threading/MainThread.h"
#include "net/lobby/VersionBlocker.h"
#include "net/session/Init.h"
#include "platform/adverts/AdvertStandIn.h"
#include "platform/device/DeviceStandIn.h"
#include "platform/location/LocationStandIn.h"
#include "platform/permissions/PermissionStandIn.h"
#include "platform/voice/VoiceBridgeStandIn.h"
#include "scenes/GameScenes.h"
#include "social/location/LocationHelp.h"
#include "social/menus/UIManager.h"

namespace {

/// A `T` on an object of its own that outlives scenes. The bridge addresses its answers to that name.
template <class T, class... Args>
void Keep(std::string name, Args... args) {
    const auto object = SceneObject::Create(std::move(name));
    object->KeepAcrossScenes();
    object->Add<T>(args...);
}

/// What stands behind the bridge. It wakes first, so that the game finds the phone there.
void BuildPhone() {
    Keep<PermissionStandIn>("PermissionStandIn");
    Keep<DeviceStandIn>("DeviceStandIn");

    Keep<AdvertStandIn>("AdvertStandIn", static_cast<Translator>(&LanguageConfig::GetText));

    Keep<VoiceBridgeStandIn>("VoiceBridgeStandIn");

    Keep<LocationStandIn>("LocationStandIn", &ZORP::UIManager::ShowNotice);
}

void BuildServices() {
    // Its start loads the progress file, so it comes before all that read progress, and they read it no earlier
    // than in their own start.
    Keep<AndroidPermission>("AndroidPermission");
    Keep<BpAndroidTools>("BpAndroidTools");
    Keep<MainThread>("MainThread");
    Keep<LanguageManager>("LanguageManager");
    Keep<XGlobal>("XGlobal");

    Keep<UmengSDKHost>("UmengSDKHost");
    Keep<UmengManager>("UmengManager");
    Keep<BuglyDebuger>("BuglyDebuger");
    Keep<ADMgr>("ADMgr");
    Keep<ADMgrListener>("ADMgrListener");

    Keep<Model::Init>("Network");
    Keep<PlayerDataManager>("PlayerDataManager");
    Keep<ZORP::LocationHelp>("LocationHelp");
    Keep<RunForever>("RunForever");
}

} // namespace

void BuildSplashScene() {
    BuildPhone();
    BuildServices();
    BuildSplash(Node::Canvas("SplashRoot"));
    BuildVersionBlocker();
}
