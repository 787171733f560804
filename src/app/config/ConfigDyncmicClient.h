#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The remote configuration. A field's name is its key in the downloaded document, and keeps its default when the
/// document lacks that key. Read `ins` at the moment of use: the download replaces it.
struct ConfigDyncmicClient {
    static ConfigDyncmicClient ins;

    /// Throws when the text is no JSON object or a key holds a value of the wrong kind.
    static ConfigDyncmicClient Parse(std::string_view document);

    // The version gate.
    int version = 0; ///< A newer number than `DevConfig::Version` marks this client as out of date.
    std::string version_msg;
    bool show_close = false; ///< The update notice may be closed.
    std::string url;         ///< Where the update notice leads; when empty its button quits.
    bool LoadOK = false;     ///< Set by the client once the document has been applied.

    // Texts and pages.
    std::string Announcement;
    std::string PrivacyURL;
    std::string AgreementURL;

    // Features.
    bool EnableTestMode = false; ///< Shows the report buttons.
    int MusicOpen = 0;
    int OptionOutsideOpen = 0; ///< The lobby's options button.
    int TeachOpen = 1;
    bool TeachingImageOpen = false; ///< The role tip at the start of a match.
    int HideAndSeekOpen = 0;        ///< Rariredo's entry: 0 hidden, 1 its own button, 2 the mode switch.
    int ProbabilityDay = 0;         ///< Suit trials; 0 is off.
    bool DoubleGold = false;
    bool ADGold = false;
    bool DiscountSwitch = false;
    bool CouponOpen = false;
    bool WeekendDrawOpen = false;
    bool EventMainSwitch = false; ///< Off skips every queued activity pop-up.
    bool PetTryOpen = false;
    bool DailyMissionOpen = false;
    bool ItemOpen = false; ///< The Rariredo skill page.
    bool PassOpen = false;
    int ChatType = 0; ///< 0 no voice, 1 room voice, 2 voice messages.
    int ChatSdk = 0;  ///< 0 `VoiceChatMgr`, 1 `GMESDKHost`.

    // Which adverts are allowed, how often (in seconds), and the order in which their networks are tried.
    bool EnableADBanner = true;
    bool EnableADFullScreen = true;
    bool EnableADReward = true;
    bool EnableADInterstitial = true;
    bool EnableADSplash = true;
    bool EnableInGameADdiban = false; ///< The backing picture of the in-match banner.
    int TestAD = 0;                   ///< Not 0 lifts the intervals.
    int VistaBannerADInterval = 20;
    int VistaInterADInterval = 20;
    int VistaFullScreenADInterval = 20;
    int CloseADNumber = 10000000; ///< Rewarded videos in all after which other adverts stop.
    int CloseADPrice = 10000000;  ///< The same within one day.
    std::vector<std::string> OrderADBanner;
    std::vector<std::string> OrderADFullScreen;
    std::vector<std::string> OrderADReward;
    std::vector<std::string> OrderADInterstitial;
    std::vector<std::string> OrderADSplash;

    // The advert shown at each placement: 0 none, 1 banner, 2 full-screen, 3 rewarded, 4 interstitial, 5 splash.
    int EnableGameLoginAD = 0;
    int BackToGameLoginAD = 0;
    int EnableInGameAD = 0;
    int EnableInRoomAD = 0;
    int EnableShopAD = 0;
    int EnableReturnGameLoginAD = 0;
    int EnableReturnButtonAD = 0;
    int EnableSuitAD = 0;
    int EnablePetEventAD = 0;
    int EnablePettryAD = 0;
    int EnableDmmInGameAd = 0;
    int EnableDmmDieAd = 0;
    int EnableDieTaskDoneAD = 0;
    int EnableDieDiscussAD = 0;
    int EnableTaskDoneAD = 0;
    int EnableDieAD = 0;
    int DiscussAD = 0;
    int EndGameAD = 0;

    // Prices and rewards. The texts are comma lists; see `CommaList.h`.
    int ADGoldPrice = 0;  ///< Gold paid for one free-gold video.
    int ADGoldNumber = 0; ///< Such videos a day.
    int EndGameADGold = 0;
    int EndUICount = 0; ///< Seconds of the end screen's countdown.
    int GhostCardPrice = 0;
    int GhostCardGrowingPrice = 0;
    int SkillTenDrawADNum = 1000000;
    std::string DailyMissionNumber; ///< The goal of each daily mission.
    std::string PetRecommend;
    std::string DrawOne; ///< The weekend wheel's three chances, as fractions.
    std::string DrawTen;
    std::string GoldWheelNumber; ///< The smallest and the largest prize.
    std::string GoldWheelProbability;

    // The coupon event.
    std::string CouponStartTime;
    std::string CouponEndtime; ///< Its last day.
    int CouponDuringTime = 0;  ///< Days that each prize pool lasts.
    std::string CouponPrice;   ///< a,b: the n-th grant of coupons takes a + b * n videos.
    std::string NextPet;
    std::string DrawProbability; ///< The pet's chance at each of a pool's seven draws, in 1/100000.

    // The planet's pet activity; times are Unix seconds.
    std::string VorezPetName = "RedDinosaur";
    int VorezStartTime = 1651334401;
    int VorezEndTime = 1654012801;
    int VorezGames = 10;

    // Pop-up queues: window names, and the percentage chance at the day's first, second, ... occasion.
    std::string OpenGameList;
    std::string OpenGameListProbability;
    std::string GameStartList;
    std::string GameStartListProbability;
    std::string EndUIList;
    std::string EndUIListProbability;

    // Accepted from the document, read by nothing in this client.
    std::string str_loadout;
    std::string newGameImageURL;
    std::string newGameClickURL;
    bool EnableAdAutoFire = true;
    bool EnableAutoFire = false;
    bool EnableNickName = true;
    bool EnableFlagGuide = false;
    bool EnableVoiceChat = false;
    int EnableADSettingBtn = 0;
    int EnableADSceneLoading = 0;
    int EnableADBattleStart = 0;
    int EnableADMainSingle = 0;
    int EnableADMainReturn = 0;
    int EnableADMain = 0;
    int EnableADBattleSelect1 = 0;
    int EnableADBattleSelect2 = 0;
    int EnableADBattleSelect3 = 0;
    int EnableADBattleSelect4 = 0;
    int EnableADBattleSelect5 = 0;
    int EnableADBattleSelectUIOK = 0;
    int EnableADBattleSelectUIBack = 0;
    int EnableADBattleUIRun = 0;
    int EnableADBattleUISetting = 0;
    int EnableADBattleUIAim = 0;
    int EnableADBattleUIJump = 0;
    int EnableADBattleDie = 0;
    float EnableADBattleDieIntervalTimeSecond = 30;
    int EnableADCount = 0;
    int EnableADEndReport = 0;
    bool Remain = true;
    int RemainTime = 86400;
    bool GhostCardSwitch = false;
    bool DmmItemTryOpen = false;
    bool ChildrenProtectionSwitch = true;
    std::vector<std::string> weapon1_ad_list_times;
    std::vector<std::string> weapon1_ad_list_txt;
    std::vector<std::string> weapon1_ad_list_day;
    std::vector<std::string> ChildrenProtectionDay;
    bool EnableReleaseNote = false;
    std::string str_release_note = "测试数据 版本信息 开启";
};
