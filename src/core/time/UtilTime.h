#pragma once

#include <cstdint>
#include <string>

/// Clock texts for the social menus.
namespace Tessel::Util::UtilTime {

int64_t GetTimestampSeconds();
/// "mm:ss", or "hh:mm:ss" from one hour on. Days are dropped.
std::string Format(int time);
/// The seconds of the minute, as two digits.
std::string FormatSecond(int second);

} // namespace Tessel::Util::UtilTime
