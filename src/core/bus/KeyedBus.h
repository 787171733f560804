#pragma once

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Callback.h"

/// `{this, &Menu::OnChange}`. Two are equal when they call the same operation on the same object.
template <class T>
using EventCallBack = engine::Callback<const T&>;

/// The misuses of a `KeyedBus`; each throws `std::logic_error`.
namespace KeyedBusErrors {
[[noreturn]] void AddOfOtherType(std::string_view key, const std::type_info& argument);
[[noreturn]] void RemoveWithoutKey(std::string_view key);
[[noreturn]] void RemoveWithoutCallbacks(std::string_view key);
[[noreturn]] void RemoveOfOtherType(std::string_view key, const std::type_info& argument);
} // namespace KeyedBusErrors

/// Lists of callbacks by key; those of one key all take the same type of argument. A key exists from its first
/// subscription until its last is removed. `ToString(Key)` names a key in errors. Main thread only.
template <class Key>
class KeyedBus {
public:
    template <class T>
    void On(Key key, EventCallBack<T> callback) {
        Add<T>(key, {std::move(callback)});
    }

    /// For the next send only.
    template <class T>
    void Once(Key key, EventCallBack<T> callback) {
        Add<T>(key, {std::move(callback), true});
    }

    /// Removes the newest equal callback, if any. Throws when the key does not exist.
    template <class T>
    void Off(Key key, const EventCallBack<T>& callback) {
        if (!chains_.contains(key)) KeyedBusErrors::RemoveWithoutKey(ToString(key));
        if (!chains_[key].has_value()) KeyedBusErrors::RemoveWithoutCallbacks(ToString(key));
        const Chain<T>* chain = Find<T>(key);
        if (!chain) KeyedBusErrors::RemoveOfOtherType(ToString(key), typeid(T));

        const auto isEqual = [&](const auto& entry) { return entry->callback == callback; };
        const auto found = std::find_if(chain->rbegin(), chain->rend(), isEqual);
        if (found != chain->rend()) Remove<T>(key, *found);
    }

    /// Calls the key's callbacks in the order they were added, if they take a `T`. Those added or removed meanwhile
    /// are skipped. An exception ends the send and reaches the sender.
    template <class T>
    void Send(Key key, const T& argument) {
        const Chain<T>* chain = Find<T>(key);
        if (!chain) return;
        for (const auto& entry : Chain<T>(*chain)) {
            const EventCallBack<T> callback = entry->callback;
            if (entry->once) Remove<T>(key, entry);
            callback(argument);
        }
    }

private:
    template <class T>
    struct Entry {
        EventCallBack<T> callback;
        bool once = false;
    };
    template <class T>
    using Chain = std::vector<std::shared_ptr<Entry<T>>>;

    template <class T>
    Chain<T>* Find(Key key) {
        const auto found = chains_.find(key);
        return found == chains_.end() ? nullptr : std::any_cast<Chain<T>>(&found->second);
    }

    template <class T>
    void Add(Key key, Entry<T> entry) {
        std::any& stored = chains_[key];
        if (!entry.callback) return;
        if (!stored.has_value()) stored = Chain<T>();
        Chain<T>* chain = Find<T>(key);
        if (!chain) KeyedBusErrors::AddOfOtherType(ToString(key), typeid(T));

        std::erase_if(*chain, [](const auto& old) { return !old->callback; }); // Their owners have gone.
        chain->push_back(std::make_shared<Entry<T>>(std::move(entry)));
    }

    template <class T>
    void Remove(Key key, std::shared_ptr<Entry<T>> entry) {
        *entry = {};
        Chain<T>* chain = Find<T>(key);
        if (!chain) return;
        std::erase(*chain, entry);
        if (chain->empty()) chains_.erase(key);
    }

    std::map<Key, std::any> chains_;
};
