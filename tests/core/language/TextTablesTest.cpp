/*
 * Checks the translation tables themselves: complete rows, no key with two different translations,
 * and no hints about tapping. Both the files listed by LanguageConfig and the numbered table are
 * read from disk, and failures name the file or row at fault. The last test covers the escaping
 * that lets a cell hold tabs and line breaks.
 */
#include <algorithm>
#include <map>
#include <regex>

#include <gmock/gmock.h>

#include "core/language/LanguageConfig.h"
#include "core/language/LanguageType.h"
#include "core/language/TextTable.h"
#include "engine/base/Files.h"

namespace {

// The first cell sets the measure: each cell must have as many opening braces as it has, so a
// translation cannot lose or gain a placeholder.
void ExpectComplete(const TextRow& row, size_t columns) {
    EXPECT_EQ(row.size(), columns) << "cells are separated by tabs";
    for (const auto& cell : row) {
        EXPECT_NE(cell, "");
        EXPECT_EQ(std::ranges::count(cell, '{'), std::ranges::count(row.front(), '{')) << "placeholders of " << cell;
    }
}

} // namespace

TEST(TextTables, EveryRowIsCompleteAndNoKeyHasTwoTranslations) {
    const auto files = LanguageConfig::Files();
    std::map<std::string, std::pair<TextRow, std::string>> known;
    for (const auto& file : files) {
        for (const TextRow& row : ReadTextTable(file)) {
            SCOPED_TRACE(file.filename().string() + ": " + row.front());
            ExpectComplete(row, kLanguageCount);
            // try_emplace keeps an existing entry, so this is the first row seen with the key,
            // along with its file. An exact repeat passes; a differing one fails.
            const auto& [first, firstFile] = known.try_emplace(row.front(), row, file.filename()).first->second;
            EXPECT_TRUE(row == first) << "already translated in " << firstFile << ": drop one row or reword its key";
        }
    }
    // Pins the size of the first file, so adding or removing a row there means changing this
    // number too.
    EXPECT_EQ(ReadTextTable(files.front()).size(), 136u);
}

TEST(TextTables, EveryNumberedTextIsComplete) {
    for (const TextRow& row : ReadTextTable(engine::AssetRoot() / "text/LanguageLibaray.tsv")) {
        SCOPED_TRACE(row.front());
        // The first cell is the row's number, not a text, and is left out of the count and the
        // placeholder check.
        ExpectComplete({row.begin() + 1, row.end()}, kLanguageCount);
    }
}

// The game is played with a mouse: no hint tells the player to tap.
TEST(TextTables, HintsSpeakOfClicksNotTaps) {
    // The space before the word must not follow an e, so "Now tap" is caught while the noun in
    // "the tap" passes.
    const std::regex tapping("(^|[^e] )([Tt]ap|[Tt]apping|[Tt]aps)\\b|タップ");
    std::vector<std::filesystem::path> files = LanguageConfig::Files();
    files.push_back(engine::AssetRoot() / "text/LanguageLibaray.tsv");
    for (const auto& file : files) {
        for (const TextRow& row : ReadTextTable(file)) {
            for (const auto& cell : row)
                EXPECT_FALSE(std::regex_search(cell, tapping)) << file.filename() << ": " << cell;
        }
    }
}

TEST(TextTables, ARowSurvivesWritingAndReading) {
    const TextRow row = {"two\nlines", " a\ttab ", "not a \\n break"};
    // The comment and the blank line are skipped, and the row comes back exactly, with a real line
    // break kept apart from a typed backslash and n.
    EXPECT_THAT(ParseTextTable("# A comment.\r\n\n" + FormatTextRow(row)), testing::ElementsAre(row));
}
