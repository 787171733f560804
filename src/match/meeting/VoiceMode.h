#pragma once

#include "app/config/ConfigDyncmicClient.h"

/// What the remote configuration's `ChatType` stands for.
enum class VoiceMode { TextOnly, FreeTalk, PushToTalk };

inline VoiceMode CurrentVoiceMode() {
    return static_cast<VoiceMode>(ConfigDyncmicClient::ins.ChatType);
}
