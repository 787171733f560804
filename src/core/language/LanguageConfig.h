#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {
class Label;
}

/// Translates by the simplified-Chinese text itself. The rows are the fixed phrases of `assets/text/phrases.tsv` and
/// the labels that each feature keeps in a file of its own under `assets/text/labels/`, all in the four languages.
class LanguageConfig {
public:
    /// In the current language; `content` itself when it has no row.
    static std::string GetText(std::string_view content);
    /// The same; a `label` given a translation also takes the current language's font, and keeps its own otherwise.
    static std::string GetText(std::string_view content, engine::Label& label);

    /// Translates, then fills in {0}, {1}, ...
    template <class... Args>
    static std::string Format(std::string_view content, const Args&... args) {
        return FillIn(GetText(content), args...);
    }

    /// Fills in {0}, {1}, ... of a text that came from a table. A translation whose fields do not fit the values is
    /// shown as written, and logged.
    template <class... Args>
    static std::string FillIn(const std::string& pattern, const Args&... args) {
        try {
            return fmt::format(fmt::runtime(pattern), args...);
        } catch (const fmt::format_error& error) {
            LogUnfit(pattern, error.what());
            return pattern;
        }
    }

    /// The current language's entry of a text that lists all languages between commas, as the tables' names do.
    static std::string Pick(std::string_view names);

    /// The tables in the order of their precedence.
    static std::vector<std::filesystem::path> Files();

private:
    static void LogUnfit(std::string_view pattern, std::string_view why);
};
