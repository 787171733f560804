#pragma once

#include <memory>

#include "engine/scene/FirstValues.h"

/// Gives the plain class `T`, which derives from it, one instance, made on first access and let go when the runtime
/// ends. Main thread only.
template <class T>
class Singleton {
public:
    static std::shared_ptr<T> ins() { return GetInstance(); }
    static std::shared_ptr<T> GetInstance() {
        static const engine::FirstValues firsts{engine::Lifetime::Runtime, ins_};
        if (!ins_) ins_ = Create();
        return ins_;
    }

    /// The next access makes a new instance. The old one lives on while anyone holds it.
    static void DestroyInstance() { ins_.reset(); }
    /// A `T` that is not the instance.
    static std::shared_ptr<T> Create() { return std::make_shared<T>(); }

private:
    static inline std::shared_ptr<T> ins_;
};
