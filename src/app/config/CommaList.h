#pragma once

#include <string>
#include <string_view>
#include <vector>

// Configuration values that hold a list, such as "3,5,10" or the pair "30_20". An empty text has no entries.

/// Nothing is trimmed, and an empty entry between two separators stays.
std::vector<std::string> ListEntries(std::string_view list, std::string_view separator = ",");

/// An entry that is no number reads as 0, so the others keep their places and a bad chance never comes up.
std::vector<int> ListIntegers(std::string_view list, std::string_view separator = ",");
std::vector<double> ListFractions(std::string_view list);
