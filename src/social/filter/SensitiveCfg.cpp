/*
 * Loads the comma-separated word list into a shared library and masks those words in texts.
 */
#include "social/filter/SensitiveCfg.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "social/filter/ContentCheck.h"

using namespace ContentSafe::SensitiveWord;

void SensitiveCfg::Init() {
    const auto file = engine::AssetRoot() / "text/SensitiveWords.txt";
    const auto words = engine::ReadFile(file);
    // An unreadable file is logged, and loading carries on.
    if (!words) engine::Log::Error("Cannot read {}; no words will be masked", file.string());
    library = WordsLibrary(engine::Split(words.value_or(""), ","));
}

std::string SensitiveCfg::SensitiveCheck(std::string_view value) {
    // Init fills this library, so it has to run before words can be found.
    return ContentCheck::SensitiveWordsReplace(library, value, '*');
}
