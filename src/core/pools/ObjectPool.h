#pragma once

#include <deque>
#include <memory>
#include <utility>

#include "core/threading/SpinLock.h"

namespace Base {

/// What `ObjectPool` asks of the objects it keeps.
class IObjectRecycleable {
public:
    virtual ~IObjectRecycleable() = default;

    /// Runs when the object is handed out.
    virtual void ctor() = 0;
    /// Runs when the object is returned.
    virtual void dtor() = 0;
    virtual void SetHasAlloced(bool handedOut) = 0;
    virtual bool HasAlloced() const = 0;
    /// The object is still pooled when this many are waiting.
    virtual int MaxPoolNum() const = 0;
};

/// The returned objects of one type, for one thread at a time.
template <class T>
class ObjectPool {
public:
    static std::shared_ptr<T> Alloc() {
        std::shared_ptr<T> object = objs_.empty() ? std::make_shared<T>() : TakeOldest();
        object->ctor();
        object->SetHasAlloced(true);
        return object;
    }

    /// Empties `reference`. Returning an object twice is harmless.
    static void Recycle(std::shared_ptr<T>& reference) {
        std::shared_ptr<T> object = std::exchange(reference, nullptr);
        if (!object || !object->HasAlloced()) return;
        const bool hasRoom = Reserve() <= object->MaxPoolNum();
        object->dtor();
        object->SetHasAlloced(false);
        if (hasRoom) objs_.push_back(std::move(object));
    }

    /// How many objects are waiting.
    static int Reserve() { return static_cast<int>(objs_.size()); }

private:
    static std::shared_ptr<T> TakeOldest() {
        std::shared_ptr<T> object = std::move(objs_.front());
        objs_.pop_front();
        return object;
    }

    static inline std::deque<std::shared_ptr<T>> objs_; ///< Idle and all alike, so kept for the process.
};

/// `ObjectPool` under a lock. Every user of the type's pool must then go through this class.
template <class T>
class ObjectPoolThreadSafe {
public:
    static std::shared_ptr<T> Alloc() {
        const SpinLockGuard guard(lock_);
        return ObjectPool<T>::Alloc();
    }

    static void Recycle(std::shared_ptr<T>& reference) {
        if (!reference) return;
        const SpinLockGuard guard(lock_);
        ObjectPool<T>::Recycle(reference);
    }

    static int Reserve() {
        const SpinLockGuard guard(lock_);
        return ObjectPool<T>::Reserve();
    }

private:
    static inline SpinLock lock_; ///< A lock, kept for the process.
};

/// Makes `T`, which derives from it, poolable: `T::Alloc()` hands one out and `Dispose()` returns it.
template <class T>
class ObjectRecycleableBase : public IObjectRecycleable, public std::enable_shared_from_this<T> {
public:
    static std::shared_ptr<T> Alloc() {
        std::shared_ptr<T> object = ObjectPool<T>::Alloc();
        object->hasDispose_ = false;
        return object;
    }

    static void Recycle(std::shared_ptr<T> object) {
        if (!std::exchange(object->hasDispose_, true)) ObjectPool<T>::Recycle(object);
    }

    void Dispose() { Recycle(this->shared_from_this()); }

    void ctor() override {}
    void dtor() override {}
    void SetHasAlloced(bool handedOut) override { hasAlloced_ = handedOut; }
    bool HasAlloced() const override { return hasAlloced_; }
    int MaxPoolNum() const override { return kMaxPoolNum; }

private:
    static constexpr int kMaxPoolNum = 127;

    bool hasDispose_ = false;
    bool hasAlloced_ = false;
};

class ObjectPoolMgr {};

} // namespace Base
