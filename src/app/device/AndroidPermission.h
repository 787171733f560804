#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

/// Asks for the permissions that the game needs until all are granted. It loads the progress file the moment reading
/// is allowed, so it must start before anything that reads progress, and saves what is still unsaved as the game quits.
class AndroidPermission : public Component {
public:
    static constexpr const char* READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* RECORD_AUDIO = "android.permission.RECORD_AUDIO";

    /// A check that fails counts as granted.
    static bool CheckPermission(const std::string& permission);
    static void RequestPermissions(const std::vector<std::string>& permissions);

private:
    static constexpr float span = 0.1f;

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void UpdateTime();
    void Check();
    static void HandlePermission(const std::string& permission);

    double requestTime = 0; ///< No new request before this real time.
    std::vector<std::string> permissions = {READ_EXTERNAL_STORAGE, WRITE_EXTERNAL_STORAGE, RECORD_AUDIO};
};
