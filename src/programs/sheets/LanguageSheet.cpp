/*
 * Reads the first sheet of a spreadsheet into strings, checks the ids and writes the texts out as
 * a table. `Import` first turns the whole sheet into rows of equal width, then takes each row
 * apart into an id and its texts; `ToTextTable` joins them again in the same order.
 */
#include "programs/sheets/LanguageSheet.h"

#include <memory>
#include <set>

#include <fmt/core.h>
#include <freexl.h>

#include "core/language/TextTable.h"
#include "engine/base/Checked.h"

namespace {

std::string CellText(const void* book, unsigned row, unsigned short column) {
    FreeXL_CellValue cell;
    // A cell that cannot be read counts as empty, so it does not stop the import.
    if (freexl_get_cell_value(book, row, column, &cell) != FREEXL_OK) return "";
    switch (cell.type) {
        case FREEXL_CELL_NULL: return "";
        case FREEXL_CELL_INT: return std::to_string(cell.value.int_value);
        case FREEXL_CELL_DOUBLE: return fmt::format("{}", cell.value.double_value);
        // The remaining cell types, dates and times among them, hold their value as text. It is
        // copied here, while the book is still open.
        default: return cell.value.text_value;
    }
}

std::vector<TextRow> ReadFirstSheet(const std::filesystem::path& file) {
    const void* handle = nullptr;
    const int opened = freexl_open(file.c_str(), &handle);
    // A failed open leaves a handle to close as well.
    const std::unique_ptr<const void, decltype(&freexl_close)> book(handle, freexl_close);

    unsigned rowCount = 0;
    unsigned short columnCount = 0;
    // The order matters: the dimensions are those of the active sheet, so it has to be selected
    // first.
    if (opened != FREEXL_OK || freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rowCount, &columnCount) != FREEXL_OK) {
        throw std::runtime_error(fmt::format("Cannot read {} as an .xls spreadsheet", file.string()));
    }

    std::vector<TextRow> rows(rowCount);
    for (unsigned row = 0; row < rowCount; ++row) {
        for (unsigned short column = 0; column < columnCount; ++column)
            rows[row].push_back(CellText(handle, row, column));
    }
    return rows;
}

} // namespace

LanguageLibrary LanguageLibrary::Import(const std::filesystem::path& spreadsheet) {
    const std::vector<TextRow> rows = ReadFirstSheet(spreadsheet);
    LanguageLibrary library;
    std::set<int> ids;
    // Starts at 1 to skip the header. Messages use `i + 1`, the row number a spreadsheet shows:
    // the first text is in row 2.
    for (size_t i = 1; i < rows.size(); ++i) {
        const TextRow& row = rows[i];
        const auto id = engine::TryParse<int>(row.at(0));
        // A blank id is refused as well, since empty text is not an integer.
        if (!id || !ids.insert(*id).second) {
            throw std::runtime_error(
                fmt::format("Row {}: the id '{}' is {}", i + 1, row[0], id ? "repeated" : "not an integer"));
        }
        library.languageDatas.push_back({*id, {row.begin() + 1, row.end()}});
    }
    return library;
}

std::string LanguageLibrary::ToTextTable() const {
    std::string table =
        "# The numbered texts. Columns: id, simplified Chinese, traditional Chinese, English, Japanese.\n";
    for (const LanguageData& text : languageDatas) {
        // A copy, so that putting the id in front leaves the library unchanged.
        TextRow row = text.content;
        row.insert(row.begin(), std::to_string(text.id));
        table += FormatTextRow(row);
    }
    return table;
}
