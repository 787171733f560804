/*
 * Formats the bus's misuse errors and throws them; none of these functions returns, and KeyedBus
 * relies on that when it dereferences a chain right after the check.
 */
#include "core/bus/KeyedBus.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/ErrorBoundary.h"

namespace KeyedBusErrors {
namespace {

std::string CallbackName(const std::type_info& argument) {
    return fmt::format("EventCallBack<{}>", engine::TypeName(argument));
}

} // namespace

void AddOfOtherType(std::string_view key, const std::type_info& argument) {
    throw std::logic_error(fmt::format("尝试为事件{}添加不同类型的委托{}", key, CallbackName(argument)));
}

void RemoveWithoutKey(std::string_view key) {
    throw std::logic_error(fmt::format("移除监听错误：{}没有时间码", key));
}

// Such a key arises when an empty callback is added: Add creates the key's slot first and then
// returns without storing a chain.
void RemoveWithoutCallbacks(std::string_view key) {
    throw std::logic_error(fmt::format("移除监听错误：事件{}没有对应的委托", key));
}

void RemoveOfOtherType(std::string_view key, const std::type_info& argument) {
    throw std::logic_error(
        fmt::format("移除监听错误：尝试为事件{}移除不同的类型的委托，移除的对象为{}", key, CallbackName(argument)));
}

} // namespace KeyedBusErrors
