#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/global/Catalog.h"
#include "app/global/GameEnums.h"
#include "app/global/ServerTables.h"
#include "core/Prelude.h"
#include "engine/scene/FirstValues.h"

struct CustomRoom;

/// The state that every scene shares, with the shipped and the downloaded tables. It outlives scenes.
class XGlobal : public Component, public Catalog, public ServerTables {
public:
    static inline Ref<XGlobal> Instance;

    static inline bool isMaster = false;
    static inline int CreateGameMode = 0;
    static inline MatchType matchType = MatchType::None; ///< What the lobby is about to start.
    static inline GameState gameState = GameState::None; ///< Set with `SetGameState`.
    static inline GameMode gameMode = GameMode::Classic;
    static inline TimeLine timeLine = TimeLine::None; ///< Set with `SetTimeLine`.
    static inline int MaxMissionCount = 4;            ///< The tasks drawn for each player.
    static inline const engine::FirstValues firsts_{
        engine::Lifetime::Runtime, isMaster, CreateGameMode, matchType, gameState, gameMode, timeLine, MaxMissionCount};

    static GameMode& CurGameMode() { return gameMode; }
    /// Sends `OnGameStateChange`, also when the state stays the same.
    static void SetGameState(GameState state);
    /// Sends `TimeLineChange` when the phase changes.
    static void SetTimeLine(TimeLine phase);
    /// Moves on to the phase that follows `current`.
    static void AlterTimeLine(TimeLine current);

    // The player's voice switches; both are on at first.
    static bool enableMicrophone();
    static bool enableSpeaker();
    static void SetEnableMicrophone(bool on);
    static void SetEnableSpeaker(bool on);

    /// Puts back what the player wore before a suit or pet trial.
    static void EndTrials();

    /// The icon of a price.
    static engine::SpritePtr GetValueSprite(PriceType type);
    /// Paints an image that is drawn in key colours.
    void SetPlayerImgColor(Ref<Image> image, int colorIndex) const;
    /// Read from the maps at first use.
    const ChangeData_SO& allChangeDatas();

    /// Enters the match scene of a room that the room service found.
    void JoinRoom(const CustomRoom& room);

    bool firstOpen = false; ///< Until the lobby's opening pop-ups have had their turn.

    // The last room joined.
    int port = 0;
    std::string ip;
    std::string room_vid;
    std::string room_rid;
    int token = 0;

    // The running match.
    bool isVoting = false;
    int64_t emergency = 0; ///< The account that called the meeting.
    int gameResult = -1;   ///< A `GameResult`; -1 until one arrives.
    int gameReason = -1;   ///< A `GameEndReason`.
    int64_t gameWinId = 0; ///< The account of a neutral winner.

private:
    void Awake() override;
    void Start() override;

    std::optional<ChangeData_SO> changeDatas_;
};
