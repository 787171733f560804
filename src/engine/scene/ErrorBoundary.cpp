#include "engine/scene/ErrorBoundary.h"

#include <atomic>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/base/Log.h"
#include "engine/scene/Ref.h"

namespace engine {
namespace {

std::atomic<int> caught = 0;

std::string DescribeCurrent() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace

void ErrorBoundary::ReportCurrent(std::string_view where, const std::type_info* who) {
    ++caught;
    Log::Error("Caught in {}{}: {}", where, who ? " of " + TypeName(*who) : "", DescribeCurrent());
}

void ErrorBoundary::Report(std::string_view where, std::string_view what) {
    ++caught;
    Log::Error("Caught in {}: {}", where, what);
}

int ErrorBoundary::Count() {
    return caught;
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw std::logic_error(fmt::format("Used an empty Ref<{}>", name));
}

} // namespace engine
