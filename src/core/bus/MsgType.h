#pragma once

#include <cstdint>

/// The codes of the game's message bus. The type beside a code is the exact type of its body; the others have none.
enum class MsgType : int32_t {
    None = 0,
    ActorInViewStateChange = 1,
    DeabodyInViewStateChange = 2,
    EnterTrigger = 3, ///< Ref<BaseTrigger>
    LeaveTrigger = 4, ///< Ref<BaseTrigger>
    PlayerUpdateType = 5,
    OnBack = 6,
    StartMission = 7, ///< Ref<BaseTrigger>
    Vote = 8,         ///< Ref<Actor>: the voter, empty when absent
    VoteResult = 9,
    VoteEnd = 10,
    DoorStateChange = 11,         ///< Room::RoomType
    Chat = 12,                    ///< ChatParam
    ActiveMission = 13,           ///< MissionType
    MissionSuccess = 14,          ///< MissionType
    MissionNext = 15,             ///< MissionType
    OnMissinoProgressChange = 16, ///< int: 0 to 100
    RefreshPlayerTargetExplain = 17,
    OnRoomChange = 18,
    ShowTip = 19,     ///< std::string
    AddNickName = 20, ///< Ref<Actor>
    StartGame = 21,
    JoinRoom = 22,
    GameReady = 23,
    PlayerDie = 24,
    ScreenEffectOn = 25,   ///< int: the value of a ScreenEffect::ScreenEffectType
    ScreenEffectOff = 26,  ///< int: the value of a ScreenEffect::ScreenEffectType
    UIClickEquipItem = 27, ///< Ref<ShopEquipItem>
    GreenMap = 28,
    OnDiscussStart = 29,
    CameraOff = 30,
    CameraOn = 31,
    StartSpeak = 32, ///< Ref<Actor>, empty when not found
    StopSpeak = 33,  ///< Ref<Actor>, empty when not found
    PlayAnimator = 34,
    FireAnimator = 35,
    SyncEmgencyMissionRemain = 36, ///< float: seconds left
    EnableMic = 37,
    OnPlayerStateChange = 38,   ///< ActorState
    OnMissionStepComplete = 39, ///< MissionType
    PlayerLeave = 40,           ///< Ref<Actor>
    ReplaceEquip = 41,          ///< int: bit i is set when colour i is taken
    OnGameStateChange = 42,     ///< GameState
    OnPlayerJoinRoom = 43,
    OnMasterChange = 44,
    CorrectAutoStartGameTime = 45,
    QueryRoomRet = 46, ///< QueryRoomRet
    GoldBuy = 47,      ///< none, or std::string "VURevi" when a drawn hat became gold
    ShowTipNew = 48,   ///< TipContent::TipData
    GetWerewolf = 49,  ///< std::vector<int64_t>: account ids
    EquipChange = 50,
    DeadMicrophone = 51,
    OnDiscussOver = 52,
    OnClickSuit = 53, ///< Ref<SuitItem>
    ADCallBack = 54,
    CouponNum = 55, ///< none, or bool: show the red dot
    LuckyDrawStart = 56,
    LuckyDrawOver = 57,    ///< std::shared_ptr<XGlobal::DrawDataBase>: the prize
    TimeLineChange = 58,   ///< TimeLine
    UpdateLiveState = 59,  ///< Ref<Actor>
    ChangePlayerName = 60, ///< std::string
    SkillContinue = 61,    ///< int: the skill's releasing time
    FlushTaskAndRound = 62,
    StarDead = 63,
    ActorDie = 64,   ///< Ref<Actor>: the victim
    ZavodarEat = 65, ///< Ref<Actor>: the swallowed player
};
