/*
 * Filters text through the plugged-in function, or copies it.
 */
#include "core/ports/WordFilter.h"

std::string WordFilter::Masked(std::string_view text) {
    const auto filter = Plugged();
    return filter ? filter(text) : std::string(text);
}
