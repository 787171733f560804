#include "core/ports/Reporter.h"

void Reporter::Event(std::string_view ev) {
    if (sink_) sink_(ev);
}
