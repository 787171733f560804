#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The format of the files in `assets/text`: one row a line, cells separated by tabs, and "\n", "\t" and "\\" as
// escapes. Empty lines and lines that begin with "# " are passed over. Blanks at a cell's ends count.

using TextRow = std::vector<std::string>;

std::vector<TextRow> ParseTextTable(std::string_view text);
/// Logs an error and gives no rows when the file cannot be read.
std::vector<TextRow> ReadTextTable(const std::filesystem::path& file);
/// One line, with its line break.
std::string FormatTextRow(const TextRow& row);
