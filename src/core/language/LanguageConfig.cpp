/*
 * Looks up translations in one map, keyed by the first cell of each row. The map is filled from
 * all the tables at the first lookup and kept for the process, so later edits to the files do not
 * show. LanguageManager then chooses the column.
 */
#include "core/language/LanguageConfig.h"

#include <map>

#include "core/language/LanguageManager.h"
#include "core/language/TextTable.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/widgets/Label.h"

namespace {

using Rows = std::map<std::string, TextRow, std::less<>>;

Rows LoadRows() {
    Rows rows;
    for (const auto& file : LanguageConfig::Files()) {
        // emplace leaves an existing key alone, so the first file that lists a text wins; that is
        // why the order of Files() matters.
        for (const TextRow& row : ReadTextTable(file)) rows.emplace(row.front(), row);
    }
    return rows;
}

const TextRow* FindRow(std::string_view content) {
    static const Rows generalText = LoadRows();
    const auto found = generalText.find(content);
    // The pointer stays valid because the map is static and is not changed after loading.
    return found == generalText.end() ? nullptr : &found->second;
}

} // namespace

std::string LanguageConfig::GetText(std::string_view content) {
    const TextRow* row = FindRow(content);
    if (!row) return std::string(content);
    return LanguageManager::InCurrentLanguage(*row);
}

std::string LanguageConfig::GetText(std::string_view content, engine::Label& label) {
    const TextRow* row = FindRow(content);
    if (!row) return std::string(content);
    // Reached only with a row, so an untranslated text leaves the label's font alone.
    label.style.font = LanguageManager::currLanguageFont();
    return LanguageManager::InCurrentLanguage(*row);
}

void LanguageConfig::LogUnfit(std::string_view pattern, std::string_view why) {
    engine::Log::Warning("The text \"{}\" cannot be filled in: {}", pattern, why);
}

std::string LanguageConfig::Pick(std::string_view names) {
    // The result refers into the temporary list, so it must be copied into the returned string
    // within this statement.
    return LanguageManager::InCurrentLanguage(engine::Split(names, ","));
}

std::vector<std::filesystem::path> LanguageConfig::Files() {
    const auto folder = engine::AssetRoot() / "text";
    std::vector<std::filesystem::path> files = {folder / "phrases.tsv"};
    for (const auto& labels : engine::FilesIn(folder / "labels", ".tsv")) files.push_back(labels);
    return files;
}
