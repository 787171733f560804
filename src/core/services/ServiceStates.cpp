#include "core/services/ServiceStates.h"

#include "core/services/ServiceCenter.h"
#include "core/services/ServiceInstaller.h"
#include "core/util/ComponentsOf.h"

namespace Korvane::Framework {
namespace {

ServiceCenter& HostOf(const StateMachine& stateMachine) {
    return *stateMachine.Model().As<Ref<ServiceCenter>>();
}

} // namespace

void LoadServiceState::Enter(StateMachine& stateMachine) {
    ServiceCenter& center = HostOf(stateMachine);
    const auto installers = ComponentsOf<ServiceInstallerBase>(center.Object());
    for (auto installer = installers.rbegin(); installer != installers.rend(); ++installer) {
        if (!*installer) continue;
        (*installer)->_Install(center);
        (*installer)->Remove();
    }
}

void LoadServiceState::Execute(StateMachine& stateMachine, float) {
    stateMachine.ChangeState(std::make_shared<StartupServiceState>());
}

void StartupServiceState::Enter(StateMachine& stateMachine) {
    const ServiceCenter& center = HostOf(stateMachine);
    for (int i = 0, count = center._RunnerCount(); i < count; ++i) {
        if (const auto runner = center._GetRunnerByIndex(i)) runner->Startup();
    }
}

void StartupServiceState::Execute(StateMachine& stateMachine, float) {
    stateMachine.ChangeState(std::make_shared<RunServiceState>());
}

void RunServiceState::Execute(StateMachine& stateMachine, float delta) {
    HostOf(stateMachine)._RunServices(delta);
}

} // namespace Korvane::Framework
