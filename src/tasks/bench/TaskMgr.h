#pragma once

#include <map>
#include <vector>

#include "engine/base/Log.h"
#include "tasks/bench/TaskBase.h"

/// Finds the bench's panels under it and opens them as a stack, from which none is ever taken.
class TaskMgr final : public Component {
public:
    static inline Ref<TaskMgr> ins;

    void SetupAllMenus();
    /// Logs an error when there is none.
    Ref<TaskBase> GetTask(TaskType id) const;
    template <class T>
    Ref<T> GetTask(TaskType id) const {
        const Ref<TaskBase> task = GetTask(id);
        const Ref<T> wanted = task.As<T>();
        if (task && !wanted) engine::Log::Error("Cannot cast menu type!");
        return wanted;
    }
    void PushMenu(Ref<TaskBase> task, bool disableCurrentMenu);

private:
    void Awake() override;

    std::vector<Ref<TaskBase>> editorTasks, taskStack;
    std::map<TaskType, Ref<TaskBase>> tasks;
};

/// The bench's bar of buttons.
class TaskTest final : public Component {
public:
    void OnClickTest() { showTestPanel->SetActive(true); }
    void OnClickItem(int type);

    Ref<SceneObject> showTestPanel;
};

/// The bar, and the boards and pieces that belong to no task.
void BuildTaskBench(Node parent);
