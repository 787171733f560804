#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

/// One way in for hostile bytes. A process makes one target and gives it input after input; a fault is a sanitizer's
/// report, a hang, or an exception that leaves `Run`.
class FuzzTarget {
public:
    using Maker = std::function<std::unique_ptr<FuzzTarget>()>;

    virtual ~FuzzTarget() = default;
    virtual void Run(std::string_view input) = 0;

    /// By name, which is also that of the target's folder in `corpus/`.
    static std::map<std::string, Maker>& All() {
        static std::map<std::string, Maker> all;
        return all;
    }

    template <class Target>
    static bool Register(const std::string& name) {
        return All().emplace(name, std::make_unique<Target>).second;
    }

protected:
    static void Require(bool holds, const char* promise) {
        if (!holds) throw std::logic_error(std::string("Broken: ") + promise);
    }
};
