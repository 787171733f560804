#pragma once

#include <cstdint>

/// The first field of every in-match event.
enum class BrocastType : int32_t {
    Null = 0,
    SyncPlayerInfo = 1,
    SyncChangeColor = 2,
    SyncReportDeadBody = 3,
    SyncVote = 4,
    SyncVoteResult = 5,
    SyncChat = 6,
    SyncMonitoron = 7,
    SyncAnimator = 8,
    SyncVoiceChat = 9,
    SyncChangeHat = 10,
    SyncChangeSkin = 11,
    SyncChangePet = 12,
    SyncWuKong = 13,
    SyncSkill = 14,
    SyncDetectededPlayer = 15,
    SyncFinishTask = 16,
    SyncTaskInfo = 17,
    SyncElectric = 18,
    SyncReactor = 19,
    SyncSabotage = 20,
    SyncKill = 21,
    SyncDoor = 22,
    SyncEmergency = 23,
    SyncGameReady = 24,
    SyncGameStart = 25,
    SyncGameResult = 26,
    SyncRobCard = 27,
    SyncTotalTime = 28,
    SyncTaskTime = 29,
    SyncVoteEnd = 30,
    SyncChangeMaster = 31,
    SyncEnterCleanRoom = 32,
    SyncOpenTheDoor = 33,
    SyncReactor2 = 34,
    SyncEatDeadBody = 35,
    SyncMute = 36,
    SyncMicrophone = 37,
    SyncAssassinKill = 38,
    SyncThief = 39,
    SyncNeutralWin = 40,
    SyncZavodarKill = 41,
    SyncVultureKill = 42,
};

/// Whom the match server passes an event to.
enum class ChannelType : int32_t {
    ExceptMe = 0,
    All = 1,
    ToServer = 2, ///< Not relayed: the server answers, if at all, with an event of its own.
    ToUser = 3,
};
