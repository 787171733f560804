/*
 * Converts between text tables and rows of cells. Reading splits the text into lines and cells
 * before it resolves escapes, so an escaped tab or line break stays inside its cell. Writing
 * escapes each cell before joining.
 */
#include "core/language/TextTable.h"

#include <fmt/format.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace {

std::string Unescape(std::string_view cell) {
    std::string text;
    for (size_t i = 0; i < cell.size(); ++i) {
        // A lone backslash at the end of a cell has nothing to escape and is kept.
        if (cell[i] != '\\' || i + 1 == cell.size()) {
            text += cell[i];
            continue;
        }
        const char code = cell[++i];
        // Any other escaped character stands for itself, which covers the backslash.
        text += code == 'n' ? '\n' : code == 't' ? '\t' : code;
    }
    return text;
}

std::string Escape(std::string_view text) {
    using engine::ReplaceAll;
    // Backslashes go first; otherwise those added for line breaks and tabs would be doubled.
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\n", "\\n"), "\t", "\\t");
}

} // namespace

std::vector<TextRow> ParseTextTable(std::string_view text) {
    std::vector<TextRow> rows;
    for (std::string& line : engine::Split(text, "\n")) {
        // Before the test for an empty line, so that a blank line ending in CR LF is passed over
        // too.
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty() || line.starts_with("# ")) continue;
        TextRow& row = rows.emplace_back();
        for (const auto& cell : engine::Split(line, "\t")) row.push_back(Unescape(cell));
    }
    return rows;
}

std::vector<TextRow> ReadTextTable(const std::filesystem::path& file) {
    const auto text = engine::ReadFile(file);
    if (!text) engine::Log::Error("Cannot read the text table {}", file.string());
    return ParseTextTable(text.value_or(""));
}

std::string FormatTextRow(const TextRow& row) {
    TextRow cells;
    for (const auto& cell : row) cells.push_back(Escape(cell));
    return fmt::format("{}\n", fmt::join(cells, "\t"));
}
