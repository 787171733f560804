/*
 * Passes an event to the plugged-in function, if any.
 */
#include "core/ports/Reporter.h"

void Reporter::Event(std::string_view ev) {
    if (const auto sink = Plugged()) sink(ev);
}
