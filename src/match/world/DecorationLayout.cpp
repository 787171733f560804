#include "match/world/WorldLayout.h"

void BuildDecoration(const MapSite&) {} // PENDING(world)
