#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A message that is either a command, "cmd:12:ab", whose arguments are read by position, or plain data.
struct TranslateDataPack {
    /// None for a message of fewer than four characters.
    static std::optional<TranslateDataPack> Decode(std::string_view msg);

    /// These throw when there is no such argument, or it is no such number.
    int GetInt(int index) const;
    float GetFloat(int index) const;
    const std::string& GetString(int index) const;

    bool isCustomData = true;
    std::optional<std::string> data;
    std::vector<std::string> customs;
};
