#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A text file's lines, with a cursor.
class Files {
public:
    /// Reads "Resources/<file>" among the assets. Logs why and gives none when it cannot.
    static std::shared_ptr<Files> Create(std::string_view file);

    /// From a file's bytes: UTF-8, unless a byte-order mark says UTF-16.
    explicit Files(std::string_view contents);

    /// All lines joined, with nothing between them. None for a file without lines.
    const std::optional<std::string>& GetString() const { return str_; }
    /// None past the last.
    std::optional<std::string> GetNextLine();
    int GetCurrentLineIndex() const { return currentIndex_; }
    int GetLineCount() const { return static_cast<int>(lines_.size()); }
    Files& ResetLines();

private:
    std::optional<std::string> str_;
    std::vector<std::string> lines_;
    int currentIndex_ = 0;
};
