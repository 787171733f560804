#pragma once

#include <string_view>

enum class ViewMode { M2D, M25D, M3D, M3D_LOCK };

/// Display and network constants of an older client layer; the game reads none of them. The two scales are the
/// screen's size over the designed size, taken at their first use.
struct Config {
    static constexpr std::string_view SERVER_IP = "127.0.0.1";
    static constexpr std::string_view LOGIC_SERVER_IP = "127.0.0.1";
    static constexpr int LOGIC_SERVER_PORT = 8002;
    static constexpr int SERVER_PORT = 8111;
    static constexpr float fps_delay = 0.025f;
    static constexpr int MAX_NETSOCKET_BUFFER_SIZE = 500;
    static constexpr int MAX_FRAME_COUNT = 60000;
    static constexpr int MAX_FPS = 40;
    static constexpr ViewMode VIEW_MODE = ViewMode::M25D;
    static constexpr float DESIGNED_XF = 1136;
    static constexpr float DESIGNED_YF = 640;
    static float SCREEN_SCALE_X();
    static float SCREEN_SCALE_Y();
    static constexpr bool NETWORK_SYNC_OPTIMA_ENABLE = true;
    static constexpr int NETWORK_SYNC_OPTIMA_FPS = 20;
    static constexpr bool DEBUG_LoadDebugWindow = true;
    static constexpr bool DEBUG_EnableDebugWindow = false;
    static constexpr bool DEBUG_EnableAutoClean = true;
    static constexpr int DEBUG_MaxCount = 100;
    static constexpr bool DEBUG_EnableAutoShowStackTrace = true;
};
