#pragma once

#include <string>
#include <vector>

#include "ads/adapters/CADManager.h"

/// An adapter class, for those who know it only by its name or its type.
struct AdapterClass {
    std::string name;
    EADSDKType type;
    /// Made, unconfigured, when there is none.
    Ref<CADManagerBase> (*instance)();
};

const std::vector<AdapterClass>& AdapterClasses();
/// Throws for a type that has no adapter.
const AdapterClass& AdapterClassOf(EADSDKType type);
