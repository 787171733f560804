#pragma once

#include "core/objects/GAObject.h"

/// Gives `T`, which derives from it, one instance, made and initialised on first access.
template <class T>
class SingletonGAObject : public GAObject {
public:
    static std::shared_ptr<T> ins() { return GetInstance(); }
    static std::shared_ptr<T> GetInstance() {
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
