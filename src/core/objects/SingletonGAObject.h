#pragma once

#include "core/objects/GAObject.h"
#include "engine/scene/FirstValues.h"

/// Gives `T`, which derives from it, one instance, made and initialised on first access and let go, undisposed, when
/// the runtime ends.
template <class T>
class SingletonGAObject : public GAObject {
public:
    static std::shared_ptr<T> ins() { return GetInstance(); }
    static std::shared_ptr<T> GetInstance() {
        static const engine::FirstValues firsts{engine::Lifetime::Runtime, ins_};
        if (!ins_) {
            ins_ = New<T>();
            ins_->Init();
        }
        return ins_;
    }

    static void DestroyInstance() {
        if (ins_) ins_->Dispose();
        ins_.reset();
    }

private:
    static inline std::shared_ptr<T> ins_;
};
