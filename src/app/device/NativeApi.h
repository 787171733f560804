#pragma once

#include <string>

/// Single questions to the phone.
class NativeApi {
public:
    /// Empty when the phone does not say.
    static std::string getIMEI();
    /// Updates come from the store, so there is nothing to install.
    static bool InstallApk(const std::string& /*path*/) { return true; }
};
