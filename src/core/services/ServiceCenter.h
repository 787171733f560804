#pragma once

#include <atomic>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/services/AsyncWorker.h"
#include "core/services/ServiceRunner.h"
#include "core/services/StateMachine.h"
#include "core/services/overlay/ImmediateGui.h"
#include "core/threading/Tasks.h"
#include "core/threading/ThreadSafeQueue.h"

namespace Korvane::Framework {

/// Hosts the services whose installers stand on its object. It installs them when it starts, runs them in its first
/// frame and pulses them from its third. There is at most one, and it outlives scene loads.
class ServiceCenter : public Component {
public:
    static constexpr float SERVICE_TITLE_HEIGHT = 60;
    static constexpr float SERVICE_MARGIN = 1;

    // These throw `std::logic_error` when there is no host, and give none for a service that is not ready.
    static Ref<ServiceCenter> Center();
    static std::shared_ptr<IService> GetService(std::string_view id) { return Center()->_FindService(id); }
    template <class T>
    static std::shared_ptr<T> GetService() {
        return Center()->_FindService<T>();
    }

    std::shared_ptr<IService> _FindService(std::string_view id) const;
    template <class T>
    std::shared_ptr<T> _FindService() const {
        for (const auto& runner : runners_) {
            if (auto service = std::dynamic_pointer_cast<T>(runner->Service()); service && runner->_IsReady()) {
                return service;
            }
        }
        return nullptr;
    }

    /// From any thread. An action that throws takes the rest of its frame's actions with it.
    void _RunOnGameThread(VoidFuncVoid action);
    /// Has a started task advanced until it is done: by the worker, if both allow it, or else once a frame.
    void _RunAsyncTask(std::shared_ptr<AsyncTask> task);

    /// Dropped when a service with its service's id is installed already.
    void _AddRunner(std::shared_ptr<ServiceRunnerBase> serviceRunner);
    void _RemoveRunner(const ServiceRunnerBase& serviceRunner);
    /// None outside the list.
    std::shared_ptr<ServiceRunnerBase> _GetRunnerByIndex(int index) const;
    int _RunnerCount() const { return static_cast<int>(runners_.size()); }
    /// The last installed first.
    void _RunServices(float delta);
    void _FireShutdown(const ServiceRunnerBase& runner);

    /// The debug overlay: a title for each service, and the graph of the one clicked last.
    void DrawOverlay(ImmediateGui& gui);

    Framework::LogType LogType = Framework::LogType::CONSOLE;
    Framework::LogLevel LogLevel = Framework::LogLevel::VERBOSE;
    /// Read once, when the host starts.
    bool UseMultithreading = false;
    bool ShowGraph = false;

private:
    using Runners = std::vector<std::shared_ptr<ServiceRunnerBase>>;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Runners::const_iterator FindRunner(std::string_view id) const;
    Runners RunnersLastFirst() const { return {runners_.rbegin(), runners_.rend()}; }

    static inline Ref<ServiceCenter> instance_;

    std::atomic<bool> isActionQueueEmpty_ = true;
    ThreadSafeQueue<VoidFuncVoid> actionQueue_;
    Runners runners_;
    std::unique_ptr<AsyncWorker> worker_;
    std::unique_ptr<StateMachine> controller_;
    int graphIndex_ = -1;
};

} // namespace Korvane::Framework
