/*
 * Splits configured lists into texts or numbers. Both number functions share one template, which
 * splits through `ListEntries` and parses entry by entry.
 */
#include "app/config/CommaList.h"

#include "engine/base/Checked.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace {

template <class Number>
std::vector<Number> ListNumbers(std::string_view list, std::string_view separator) {
    std::vector<Number> numbers;
    for (const auto& entry : ListEntries(list, separator)) {
        const auto number = engine::TryParse<Number>(entry);
        if (!number) engine::Log::Warning("'{}' in the configured list '{}' is not a number", entry, list);
        // Pushed after a failed parse too: "3,x,10" becomes 3, 0, 10, with one warning.
        numbers.push_back(number.value_or(0));
    }
    return numbers;
}

} // namespace

std::vector<std::string> ListEntries(std::string_view list, std::string_view separator) {
    // Decided here, so the result for an empty text does not depend on `Split`.
    if (list.empty()) return {};
    return engine::Split(list, separator);
}

std::vector<int> ListIntegers(std::string_view list, std::string_view separator) {
    return ListNumbers<int>(list, separator);
}

std::vector<double> ListFractions(std::string_view list) {
    return ListNumbers<double>(list, ",");
}
