/*
 * Hands out the asset root as the data path and holds fixed paths, texts and numbers. Some texts
 * have numbered slots such as `{0}`, which a formatter has to fill before they are displayed.
 */
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/base/Files.h"

/// The folder of the application's own data, and paths and texts of an older interface that the game does not use.
struct DATA {
    // Returns a reference to the engine's own path, not a copy.
    static const std::filesystem::path& dataPath() { return engine::AssetRoot(); }
    // Drops the path it gets, so calling it has no effect beyond that of `AssetRoot` itself.
    static void Init() { dataPath(); }

    static constexpr std::string_view UI_PREFABS_FILE_BATTLE = "Prefabs/ui/Battle";
    static constexpr std::string_view UI_PREFABS_FILE_DIRINPUT = "Prefabs/ui/DirInput";
    static constexpr std::string_view UI_PREFABS_FILE_PUBLIC = "Prefabs/ui/Public";
    static constexpr std::string_view UI_PREFABS_FILE_LOGIN = "Prefabs/ui/Login";
    // The percent sign is part of the text, so slot 0 takes a bare number: 40 gives "40%".
    static constexpr std::string_view UI_LOADING = "加载中 {0}%  {1}";
    static constexpr std::string_view UI_DEATH_ALIVE_TIME = "复活剩余时间:{0} 秒";
    static constexpr std::string_view UI_PLAYING_VIDEOMODE = "播放录像中";
    static constexpr std::string_view UI_WAIT_INFO_DEFAULT = "等待中";
    static constexpr std::string_view UI_WAIT_INFO_OTHERS = "已进入房间，请等待";
    static constexpr std::string_view UI_WAIT_ENTER = "正在加入游戏，请稍后";
    static constexpr std::string_view UI_RECONNECTING = "重新连接服务器中";
    static constexpr std::string_view UI_INFO_XY = "X:{0} Y:{1}";
    static constexpr std::string_view UI_FPSMS = "FPS:{0} {1}ms";
    static constexpr std::string_view UI_FRAME = "Frame:{0}";
    static constexpr std::string_view EMPTY_STRING = "";
    static constexpr std::string_view ADD_STRING = "+++";
    // Pi / 180, rounded: multiplying degrees by it gives radians, so 90 becomes about 1.5708.
    static constexpr float ONE_DEGREE = 0.0174533f;
    static constexpr int HERO_ALIVE_TICK = 4800;
    static constexpr float DEFAULT_JUMP_SPEED = 0.2f;
    static constexpr float GRAVITY_RATIO = 0.05f;
};
