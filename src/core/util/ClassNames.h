#pragma once

#include <string>
#include <typeinfo>

// Names for logs and for scene objects. For `Logic::EventSystem` they are:

/// "Logic.EventSystem".
std::string FullClassName(const std::type_info& type);
/// "EventSystem".
std::string SimpleClassName(const std::type_info& type);
/// "Logic".
std::string NamespaceName(const std::type_info& type);
