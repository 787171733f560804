#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/bus/Payload.h"

/// The base of the logic objects that live outside the scene. Make one with `New`: it is then tracked, which keeps it
/// alive and lists it in the memory report, until it is disposed. Main thread only.
class GAObject : public std::enable_shared_from_this<GAObject> {
public:
    template <class T, class... Args>
    static std::shared_ptr<T> New(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        Track(object);
        return object;
    }

    /// Of a subclass that the `ClassTable` lists. Otherwise it logs why not and gives none. `Init` is not called.
    static std::shared_ptr<GAObject> Create(std::string_view className);
    template <class T>
    static std::shared_ptr<T> Create(std::string_view className) {
        return std::dynamic_pointer_cast<T>(Create(className));
    }

    GAObject() = default;
    GAObject(const GAObject&) = delete;
    GAObject& operator=(const GAObject&) = delete;
    virtual ~GAObject() = default;

    /// Ends the tracking and runs `OnDispose`.
    void Dispose();
    /// Ends the tracking and leaves the disposal to the `AutoReleasePool`.
    void LazyDispose();

    virtual void Update() {}
    virtual void UpdateMS() {}
    virtual bool Init() { return true; }
    virtual void OnEvent(std::string_view /*type*/, const Payload& /*userData*/) {}
    virtual void OnEvent(int /*type*/, const Payload& /*userData*/) {}
    virtual void OnExit() {}
    virtual void OnDispose() {}
    virtual void OnEnter() {}

    /// The object itself, unless a subclass makes copies.
    virtual std::shared_ptr<GAObject> Clone() { return shared_from_this(); }
    template <class T>
    std::shared_ptr<T> Clone() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

    void SetInValid() { isValid_ = false; }
    bool IsValid() const { return isValid_ && !isInAutoReleasePool_; }
    bool IsInValid() const { return !IsValid(); }

    template <class T>
    bool IsType() const {
        return IsType<T>(this);
    }
    template <class T>
    static bool IsType(const GAObject* obj) {
        return dynamic_cast<const T*>(obj) != nullptr;
    }

    void log(std::string_view what) const;

    static void PrintMemoryTrack();
    /// Lists the objects of exactly `T`; with `subClass` also those of its subclasses and of its bases.
    template <class T>
    static void PrintMemoryTrack(bool subClass) {
        PrintMemoryTrack(typeid(T), subClass);
    }

private:
    friend class AutoReleasePool;

    static void Track(std::shared_ptr<GAObject> object);
    static void PrintMemoryTrack(const std::type_info& type, bool subClass);

    bool isValid_ = true;
    bool isInAutoReleasePool_ = false;
};

using GAObjectPtr = std::shared_ptr<GAObject>;
