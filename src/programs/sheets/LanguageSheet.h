#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// One numbered text, with an entry for each language column of the sheet.
struct LanguageData {
    int id = 0;
    std::vector<std::string> content;

    bool operator==(const LanguageData&) const = default;
};

/// The numbered texts on their way from the translators' spreadsheet to the table that the game reads.
struct LanguageLibrary {
    /// The first sheet of an .xls file: a header row, then an id and its texts in each row.
    /// Throws `std::runtime_error` for a file that cannot be read, and for an id that is no integer or is repeated.
    static LanguageLibrary Import(const std::filesystem::path& spreadsheet);

    /// In the format of `assets/text/LanguageLibaray.tsv`.
    std::string ToTextTable() const;

    std::vector<LanguageData> languageDatas;
};
