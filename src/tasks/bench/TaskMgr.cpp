/*
 * Indexes the panels under the manager by type and opens them on a stack. Awake has to run before
 * a button uses the static instance, since it sets that and fills the index.
 */
#include "tasks/bench/TaskMgr.h"

using namespace engine;

void TaskMgr::SetupAllMenus() {
    for (const auto& task : editorTasks) {
        // The first panel found for a type wins; emplace refuses a second one, which is then not
        // hidden here either.
        if (tasks.emplace(task->taskType, task).second) task->Object().SetActive(false);
    }
}

Ref<TaskBase> TaskMgr::GetTask(TaskType id) const {
    if (const auto found = tasks.find(id); found != tasks.end()) return found->second;
    Log::Error("Task {} could not be found", NameOf(id));
    return nullptr;
}

void TaskMgr::PushMenu(Ref<TaskBase> task, bool disableCurrentMenu) {
    // The covered panel is hidden but keeps its place on the stack.
    if (disableCurrentMenu && !taskStack.empty()) taskStack.back()->Object().SetActive(false);
    task->Object().SetActive(true);
    taskStack.push_back(std::move(task));
}

void TaskMgr::Awake() {
    ins = this;
    editorTasks = Object().GetAllInChildren<TaskBase>(Search::IncludeInactive);
    SetupAllMenus();
}

void TaskTest::OnClickItem(int type) {
    if (const auto task = TaskMgr::ins->GetTask(static_cast<TaskType>(type))) TaskMgr::ins->PushMenu(task, true);
}
