/*
 * Imports a spreadsheet of texts and writes it out as a text table, with both paths open to change
 * on the command line. It exits with 0 and a count, or with 1 and the reason on the error stream.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/base/Files.h"
#include "programs/sheets/LanguageSheet.h"

int main(int argc, char** argv) {
    std::string spreadsheet = "GameData/Language Data/LanguageData.xls";
    std::string table = "assets/text/LanguageLibaray.tsv";

    CLI::App app("Turns the translators' spreadsheet into the game's numbered texts.", "quillmoor-import-texts");
    app.option_defaults()->always_capture_default();
    app.add_option("spreadsheet", spreadsheet, "An .xls file: a header row, then an id and four texts in each row");
    app.add_option("table", table, "The file to write");
    CLI11_PARSE(app, argc, argv);

    try {
        const LanguageLibrary library = LanguageLibrary::Import(spreadsheet);
        // Written only once the whole import has succeeded, so a spreadsheet that cannot be read
        // leaves the old table untouched.
        engine::WriteFile(table, library.ToTextTable());
        fmt::print("{} texts written to {}\n", library.languageDatas.size(), table);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillmoor-import-texts: {}\n", error.what());
        return 1;
    }
}
