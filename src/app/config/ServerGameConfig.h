#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The state of the gate connection, and the settings of the room that the player is in or about to enter.
struct ServerGameConfig {
    static ServerGameConfig ins;

    static bool IsCustomGameAndMaster();
    bool ExistInviteList(int64_t accountId) const;
    void ClearInviteList() { mInviteList.clear(); }
    /// Forgets the match's progress. The room's settings stay until the next map change.
    void ExitGame();
    /// Seeds the engine's generator with `seedId + mSeed`.
    void setRandomSeed(int seedId) const;
    /// Counts the two countdowns down by one frame.
    void Update();

    // The gate connection.
    bool mInit = false;       ///< The first login has been started.
    bool mRemoteMode = true;  ///< Playing against the servers.
    bool mStopServer = false; ///< A forced update arrived: no request may be sent any more.
    std::string mLoginIP;     ///< When set, replaces the realm's address.
    bool mConnect = false;
    bool mReConnect = false; ///< A reconnect is wanted.
    bool mConnecting = false;
    bool mLogin = false;
    std::string mEvent;

    // The room, from the last map change.
    int mGameMode = 0;  ///< A `GameMode`.
    int mMatchType = 0; ///< A `MatchType`.
    int64_t GameRoomID = 0;
    int CreateGameMode = 0; ///< `kCreatedAsCustomRoom` marks a custom room.
    int64_t GameMaster = 0; ///< The account that owns the room.
    int mMapId = 0;
    int mSeed = 0;

    // The match in that room.
    int mPlayerNum = 0;
    bool mGameOver = false;
    int64_t mHostUserId = -1;
    bool mAgainMatchGame = false;
    int mServerGameState = -1; ///< A `ServerGameState`, once the server has pushed one.
    bool mServerGameLoadOK = false;
    std::vector<int64_t> mInviteList; ///< The accounts invited into the custom room.
    float mRecruitTime = 0;
    float mNewPlayerTime = 0;
    bool mReadGame = false;
    bool mLoadGame = false;
    std::vector<int> mParams;
};
