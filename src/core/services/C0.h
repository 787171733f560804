#pragma once

#include "engine/scene/FirstValues.h"

namespace Korvane::Framework {

/// The numbered, disposable base of the framework's objects. They are made on the main thread.
class C0 {
public:
    C0() = default;
    C0(const C0&) = delete;
    C0& operator=(const C0&) = delete;
    virtual ~C0() = default;

    virtual void Dispose() {}

    const int runtimeId = ++incrementId_;

private:
    static inline int incrementId_ = 0;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, incrementId_};
};

/// Counts the holders of the `T` that derives from it.
template <class T>
class CRef {
public:
    int RefCount() const { return refCount_; }
    void Retain() { ++refCount_; }
    void Release() { --refCount_; }

private:
    int refCount_ = 0;
};

} // namespace Korvane::Framework
