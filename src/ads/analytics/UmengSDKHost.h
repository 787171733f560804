#pragma once

#include <string_view>

#include "core/Prelude.h"

/// Starts the analytics service as soon as it wakes. Until then, and once it is gone, its static operations do nothing.
class UmengSDKHost : public Component {
public:
    static inline Ref<UmengSDKHost> ins;
    static bool HasRun() { return ins && ins->hasRun; }

    void Run();

    static void Event(std::string_view id, std::string_view label = {});
    static void SetUserLevel(int lv);
    static void UseItem(std::string_view itemId, int itemCount, double price);
    static void RecordCdKeyFirst();
    static void RecordCdKeyMulti();

    /// A level without a name is not reported, and neither is one that has only a number.
    static void StartLevel(std::string_view levelName);
    static void FinishLevel(std::string_view levelName);
    static void FailLevel(std::string_view levelName);
    static void StartLevel(int /*index*/) {}
    static void EndLevel(int /*index*/) {}

private:
    void Awake() override;
    void Start() override;

    bool hasRun = false;
};
