/*
 * Keeps the build's identity and its settings as static members, to be read through the type
 * without an object. Most are compile-time constants, so a change takes effect only after
 * rebuilding the code that includes them. A small group of inline variables can change while the
 * game runs, and `firsts_` registers those.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/FirstValues.h"

enum class GamePlatform { Android, IOS };
enum class GameChannel { _Origned };
// Only the first number is written out; the others count up from it, to 7 for `ServerChannelB`. A
// new entry in the middle would renumber those after it, so add new ones at the end.
enum class ServerPlatform {
    ServerRelease = 1,
    ServerPublicTest,
    ServerDev,
    ServerQA,
    ServerPublicTest2,
    ServerChannelA,
    ServerChannelB
};
// Numbered from 0 in this order, and `GetDownLoadSource` hands the number out, so reordering
// changes what its callers get.
enum class DownloadSource { _Origned, PortalA, PortalB, Store };
/// A build is known to the servers by its channel's number alone, so the numbers in between need no names.
enum class DownloadSources { _Origned = 0, Last = 20 };

/// What identifies this build, and the developer switches. `Model::DevConfig` is the network layer's counterpart.
struct DevConfig {
    // With 20 here, a remote `version` of 20 is still current and 21 asks for the update.
    static constexpr int Version = 20; ///< A remote configuration with a greater `version` asks for an update.
    // A text of its own, not derived from `Version`; raising one leaves the other as it is.
    static constexpr const char* ClientVersion = "1.02.0";
    // Shares its name with the enum above. Inside this struct the plain name means this number,
    // and the enum has to be written `::DownloadSources`.
    static constexpr int DownloadSources = 3;

    // Nothing in this client reads what follows.

    static int GetTeamId();
    // Differs from the next method by a single capital letter: this one gives the number of
    // `download_source`, currently 0, and the other an address.
    static int GetDownLoadSource() { return static_cast<int>(download_source); }
    // Takes the first address whatever `download_source` says. The view points into a string
    // literal, so it stays valid for the whole run.
    static std::string_view GetDownloadSource() { return download_url.front(); }

    // From here to `BattleRewardLevel4` the values are variables, which any code can change at run
    // time.
    static inline bool WillRebotClient = false;
    static inline bool IsEnableRecordShare = false;
    static inline bool IsChatOpen = false;
    static inline bool IsHotUpdateOpen = false;
    static inline int ROIBattleTimes = 0;
    static inline int BattleRewardLevel1 = 0;
    static inline int BattleRewardLevel2 = 0;
    static inline int BattleRewardLevel3 = 0;
    static inline int BattleRewardLevel4 = 0;
    // Names the nine variables above one by one, so a new one is covered only once it is added
    // here as well. They have constant initialisers and therefore hold their values before this
    // object is constructed.
    static inline const engine::FirstValues firsts_{
        engine::Lifetime::Runtime, WillRebotClient,   IsEnableRecordShare, IsChatOpen,
        IsHotUpdateOpen,           ROIBattleTimes,    BattleRewardLevel1,  BattleRewardLevel2,
        BattleRewardLevel3,        BattleRewardLevel4};

    // Versions and sources.
    static constexpr int MainVersion = 1;
    static constexpr int PatchVersion = 130;
    static constexpr DownloadSource download_source = DownloadSource::_Origned;
    // The size is spelled out: a fourth address does not compile until the 3 is raised, while a
    // removed one would leave an empty view at the end. The first entry is the one that
    // `GetDownloadSource` returns.
    static constexpr std::array<std::string_view, 3> download_url = {
        "https://quillmoor.example/download", "https://quillmoor.example/portal", "https://quillmoor.example/store"};
    // Ends in a slash, unlike the addresses above, so a map's file name can be appended directly.
    static constexpr std::string_view MapDownloadUrl = "https://quillmoor.example/maps/";

    // RPC and network.
    static constexpr float TimeTickForRPC = 30.0f;
    static constexpr int RpcTcpSocketCompressBufferLen = 1024;
    static constexpr bool RPC_CLIENT_CHECK_PATCH_VERSION = true;
    static constexpr bool EnableRpcClientSendRpcRequestSpeedControll = true;
    static constexpr int RpcClientSendRpcRequestSpeedControllNumber = 20;
    static constexpr int BattleServerPingTimeout = 7;
    static constexpr bool RpcTcpSocketNoDelay = true;
    // This and the next three lines form two pairs, 1 to 10 and 5 to 10; a minimum must not rise
    // above its maximum.
    static constexpr int GatewayServerIntervalMin = 1;
    static constexpr int GatewayServerIntervalMax = 10;
    static constexpr int RpcClientReconnectIntervalMin = 5;
    static constexpr int RpcClientReconnectIntervalMax = 10;
    static constexpr bool IsNetOutter = false;

    // Debug and tools.
    static constexpr bool IsDebug = false;
    static constexpr bool ShowMapGrid = false;
    static constexpr bool EnableKeyCodeShortcut = false;
    static constexpr bool EnableJsonFormatable = false;
    static constexpr bool EnableUIAutoBatch = true;
    static constexpr bool PATCHER_FORCE_HOTUPDATE = false;
    static constexpr bool IsRuntimeLite = true;
    static constexpr bool HasEverRunGame = false;

    // Quality.
    static constexpr int MinFpsForLowQuality = 55;
    static constexpr bool SettingDisableIOSQualitySettings = true;
    static constexpr bool GeneralDisableFaceFunction = false;
    static constexpr int PhysicsDefaultSolverIterations = 12;
    static constexpr int PhysicsDefaultSolverVelocityIterations = 2;
    // The same factor on all three axes; change the three together to keep the proportions.
    static constexpr float BackGroundScaleX = 4.3f;
    static constexpr float BackGroundScaleY = 4.3f;
    static constexpr float BackGroundScaleZ = 4.3f;
    static constexpr int BackGroundMusicMode = 0;

    // Map editor and local map storage.
    static constexpr int GAME_LOGIN_MAP_EDITOR_ENTER_IDLE_TIME = 1;
    static constexpr int LocalStorageMapTmpMaxLength = 9999999;
    static constexpr int LocalStorageMapTmpMaxSize = 9999999;
    static constexpr int LocalStorageMapCaptureImageMaxLength = 10000;
    static constexpr int LocalStorageMapMaxLength = 51200;
    static constexpr int MapEditorMaxAllowMapObjectNumber = 50;
    static constexpr int MapEditorMaxAllowGridMapObjectNumber = 300;
    static constexpr bool MapEditorEnableMapObjectToMapObjectConflictCheck = false;
    // Named for disabling, while the switch above is named for enabling, so true has the opposite
    // sense in the two.
    static constexpr bool MapEditorDisableAllConflictCheck = true;

    // Embedded script manager.
    static constexpr int MAX_LUA_RESPONSE_TIMEOUT_LIMIT = 20;
    static constexpr bool EnableLuaMgrUpdateGCCollect = true;
    static constexpr bool EnableLuaMgr_LUA_MGR_UPDATE_ = false;
    static constexpr int LuaMgrGCInterval = 1;

    // Battle and movement.
    static constexpr bool EnableRandomLevel = true;
    static constexpr bool EnableRandomHeight = false;
    static constexpr bool EnableBattleEnterRoundNow = true;
    static constexpr int BattleJoinOrCreateRoomStartGameCountDownInLobby = 8;
    static constexpr bool EnableWeaponBodyPartDamage = false;
    // 1/40, the same value as `Config::fps_delay`, but a separate constant: changing one does not
    // move the other.
    static constexpr float SyncablePlayerStatusNetSyncInterval = 0.025f;
    static constexpr int SyncablePlayerStatusLerpFactor = 20;
    static constexpr bool GameMgrBlackHoleGenerateEnabled = true;
    static constexpr int GameMgrBlackHoleGenerateAfterSeconds = 120;
    static constexpr int GameMgrBlackHoleGenerateRange = 10;
    static constexpr int Team1RewardTimescale = 180;
    static constexpr int Team2V2RewardTimescale = 300;
    static constexpr bool EnableMultiJump = true;
    static constexpr bool EnableJump = false;
    static constexpr bool EnableQuickFallDown = false;
    static constexpr bool GameMgrEnableSkerryDeathSelf = true;
    static constexpr int GuideModeWeaponClearTime = 5;
    static constexpr bool IsEnableBlockJoystick = false;
    static constexpr bool IsPickUpBodyOpen = false;

    // Voice and ads.
    static constexpr bool EnableVoice = false;
    static constexpr int SeeADValidTime = 20;
};
