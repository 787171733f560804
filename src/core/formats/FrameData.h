#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class FrameCustomsOpt {
    UnKnown = 0,
    Test = 1,
    level_up1 = 2,
    level_up2 = 3,
    level_up3 = 4,
    level_up4 = 5,
    level_up5 = 6,
    LaunchDefendTower = 7,
};

/// One frame of a player's input, written as the pair text of `Json`.
struct FrameData {
    static FrameData Create() { return {}; }
    static FrameData CreateWithJson(std::string_view json);
    /// One record for each piece that a "+" ends.
    static std::vector<FrameData> CreateWithMultiJson(std::string_view json);

    std::string toJson() const;
    /// With `skip`, leaves out the frame number and the inputs that are at rest.
    std::string toUploadJson(bool skip) const;
    /// Sets the fields that the text names. Throws `std::invalid_argument` when such a value is no number.
    bool setJson(std::string_view json);

    int fps = 0;
    int no = 0;
    int left = 0;
    int right = 0;
    int jump = 0;
    int atk = 0;
    int s1 = 0;
    int stand = 0;
    int revive = 0;
    int dir = -1;
    /// A `FrameCustomsOpt`; negative for none.
    int opt = 0;
};
