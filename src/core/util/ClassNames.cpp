/*
 * Turns a type's C++ name into a dotted one and splits it at the last dot outside its template
 * arguments.
 */
#include "core/util/ClassNames.h"

#include "engine/base/Strings.h"
#include "engine/scene/ErrorBoundary.h"

namespace {

/// Dots among template arguments do not count.
size_t LastDot(const std::string& fullName) {
    // Searches backward from the first '<', or from the end when there is none: in "A.Box<B.C>" it
    // finds the dot after A.
    return fullName.rfind('.', fullName.find('<'));
}

} // namespace

std::string FullClassName(const std::type_info& type) {
    // The anonymous namespace goes first, while its "::" is still there to match.
    return engine::ReplaceAll(engine::ReplaceAll(engine::TypeName(type), "(anonymous namespace)::", ""), "::", ".");
}

std::string SimpleClassName(const std::type_info& type) {
    const std::string name = FullClassName(type);
    const size_t dot = LastDot(name);
    return dot == name.npos ? name : name.substr(dot + 1);
}

std::string NamespaceName(const std::type_info& type) {
    const std::string name = FullClassName(type);
    const size_t dot = LastDot(name);
    return dot == name.npos ? "" : name.substr(0, dot);
}
