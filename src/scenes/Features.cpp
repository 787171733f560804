/*
 * Connects the features to the hooks through which startup, the word filter and the end screen
 * call them. The hooks are static, so this must run before the code that calls them.
 */
#include "ads/ADMgr.h"
#include "ads/AdMgrHelper.h"
#include "app/startup/RunForever.h"
#include "core/ports/WordFilter.h"
#include "lobby/events/UIPetActivity.h"
#include "scenes/GameScenes.h"
#include "social/filter/SensitiveCfg.h"
#include "social/menus/UIManager.h"
#include "social/voice/GMESDKHost.h"
#include "social/voice/VoiceChatController.h"
#include "social/voice/VoiceChatMgr.h"
#include "ui/end/EndUI.h"

void PlugInFeatures() {
    AdMgrHelper::PlugIn();
    VoiceChatController::PlugIn();
    ZORP::UIManager::PlugIn();
    EndUI::countPlanetMatch = &UIPetActivity::PetUnlock;

    RunForever::loadWordList = &SensitiveCfg::Init;
    WordFilter::PlugIn(&SensitiveCfg::SensitiveCheck);
    // Assigning replaces the whole list, so a second call adds no duplicates. Each `present` looks
    // for its instance when it is called, not now, so the instances may be created later.
    RunForever::readers = {
        {.name = "AD",
         .present = [] { return static_cast<bool>(ADMgr::Instance()); },
         .read = [](const std::string& document) { ADMgr::Instance()->InitSDK(document); },
         .preload = &ADMgr::LoadStartUpAds},
        {.name = "chat",
         .present = [] { return static_cast<bool>(GMESDKHost::ins); },
         .read = [](const std::string& document) { GMESDKHost::ins->InitSDK(document); }},
        {.name = "voice chat",
         .present = [] { return static_cast<bool>(VoiceChatMgr::ins); },
         .read = [](const std::string& document) { VoiceChatMgr::ins->InitSDK(document); }},
    };
}
