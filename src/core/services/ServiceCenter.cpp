#include "core/services/ServiceCenter.h"

#include <algorithm>
#include <stdexcept>

#include "core/services/AsyncTask.h"
#include "core/services/ServiceStates.h"
#include "core/services/overlay/GraphStyle.h"
#include "engine/base/Checked.h"
#include "engine/time/Time.h"

namespace Korvane::Framework {
namespace {

Routine AdvanceEachFrame(AsyncTask::Executer executer) {
    while (executer.Advance()) co_await engine::NextFrame();
}

} // namespace

Ref<ServiceCenter> ServiceCenter::Center() {
    if (!instance_) throw std::logic_error("ServiceCenter component is missing!");
    return instance_;
}

void ServiceCenter::Awake() {
    if (instance_) {
        SetEnabled(false);
        throw std::logic_error("Duplicated ServiceCenter component！");
    }
    instance_ = this;
    Object().KeepAcrossScenes();
}

void ServiceCenter::Start() {
    GlobalLogger::_GetInstance()._Init();
    if (UseMultithreading) worker_ = std::make_unique<AsyncWorker>();
    Object().Add<GuiPass>(Callback<ImmediateGui&>{this, &ServiceCenter::DrawOverlay});
    controller_ = std::make_unique<StateMachine>(this);
    controller_->ChangeState(std::make_shared<LoadServiceState>());
}

void ServiceCenter::Update() {
    if (controller_) controller_->Pulse(engine::Time::Delta());
    if (isActionQueueEmpty_.exchange(true)) return;
    for (const VoidFuncVoid& action : actionQueue_.DequeueAll()) action();
}

void ServiceCenter::OnDestroy() {
    if (instance_ != this) return;
    const auto worker = std::move(worker_); // Joined on every way out, while its tasks can still reach the host.
    for (const auto& runner : RunnersLastFirst()) runner->Shutdown();
    runners_.clear();
    GlobalLogger::_GetInstance()._Dispose();
}

void ServiceCenter::_RunOnGameThread(VoidFuncVoid action) {
    if (!action) throw std::invalid_argument("Action must not be empty");
    actionQueue_.Enqueue(std::move(action));
    isActionQueueEmpty_ = false;
}

void ServiceCenter::_RunAsyncTask(std::shared_ptr<AsyncTask> task) {
    _RunOnGameThread([this, task = std::move(task)] {
        if (worker_ && task->CanRunOnThread()) {
            worker_->Add(task);
        } else {
            StartRoutine(AdvanceEachFrame(task->GetExecuter()));
        }
    });
}

ServiceCenter::Runners::const_iterator ServiceCenter::FindRunner(std::string_view id) const {
    return std::ranges::find_if(runners_, [&](const auto& runner) { return runner->Service()->Id() == id; });
}

std::shared_ptr<IService> ServiceCenter::_FindService(std::string_view id) const {
    const auto found = FindRunner(id);
    return found != runners_.end() && (*found)->_IsReady() ? (*found)->Service() : nullptr;
}

void ServiceCenter::_AddRunner(std::shared_ptr<ServiceRunnerBase> serviceRunner) {
    if (FindRunner(serviceRunner->Service()->Id()) == runners_.end()) runners_.push_back(std::move(serviceRunner));
}

void ServiceCenter::_RemoveRunner(const ServiceRunnerBase& serviceRunner) {
    _FireShutdown(serviceRunner);
    if (const auto found = FindRunner(serviceRunner.Service()->Id()); found != runners_.end()) runners_.erase(found);
}

std::shared_ptr<ServiceRunnerBase> ServiceCenter::_GetRunnerByIndex(int index) const {
    return engine::HasIndex(runners_, index) ? runners_[index] : nullptr;
}

void ServiceCenter::_RunServices(float delta) {
    for (const auto& runner : RunnersLastFirst()) runner->Pulse(delta);
}

void ServiceCenter::_FireShutdown(const ServiceRunnerBase& runner) {
    for (const auto& other : Runners(runners_)) {
        if (other.get() != &runner) other->NotifyShutdown(*runner.Service());
    }
}

void ServiceCenter::DrawOverlay(ImmediateGui& gui) {
    if (!ShowGraph) return;
    const GraphStyle& style = GraphStyle::Get();
    float y = SERVICE_MARGIN;
    for (int i = _RunnerCount() - 1; i >= 0; --i) {
        const auto runner = runners_.at(i);
        const Vec2 size{style.ServiceWidth, SERVICE_TITLE_HEIGHT};
        if (gui.Button({SERVICE_MARGIN, y}, size, runner->Service()->Id(), style.ServiceGrayBox)) graphIndex_ = i;
        if (i == graphIndex_) y += runner->DrawGraph(gui, y + SERVICE_TITLE_HEIGHT);
        y += SERVICE_TITLE_HEIGHT + SERVICE_MARGIN;
    }
}

} // namespace Korvane::Framework
