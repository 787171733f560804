#pragma once

#include "core/Prelude.h"

/// Makes the first `T` to wake the instance; a later one destroys its own object at once. Nothing is made on access.
/// Overrides of `Awake` and `OnDestroy` must call these, and may then ask `Instance() == this`.
template <class T>
class SingletonComponent : public Component {
public:
    static Ref<T> Instance() { return instance_; }

protected:
    void Awake() override {
        if (instance_) {
            Object().DestroyNow();
        } else {
            instance_ = static_cast<T*>(this);
        }
    }

    void OnDestroy() override {
        if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
    }

private:
    static inline Ref<T> instance_;
};
