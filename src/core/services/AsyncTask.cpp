#include "core/services/AsyncTask.h"

#include <utility>

#include "core/services/ServiceCenter.h"

namespace Korvane::Framework {

bool AsyncTask::Executer::Advance() const {
    task->_ProgressTask();
    if (!task->IsDone()) return true;
    task->_CompleteTask();
    return false;
}

AsyncTask::Ptr AsyncTask::Then(Handler handler) {
    handler_ = std::move(handler);
    child_ = std::make_shared<AsyncTask>();
    child_->parent_ = weak_from_this();

    // Tasks own their children only, so that no chain owns itself; the caller's pointer owns the first task too.
    Ptr first = shared_from_this();
    while (Ptr parent = first->parent_.lock()) first = std::move(parent);
    return {std::make_shared<std::pair<Ptr, Ptr>>(first, child_), child_.get()};
}

void AsyncTask::Start(ServiceCenter& center) {
    const Ptr first = _SearchValidTaskFrom(shared_from_this());
    if (!first) return;
    center_ = center;
    _StartTask(first);
}

void AsyncTask::_StartTask(const Ptr& task) {
    task->center_ = center_;
    task->isExecuting_ = true;
    center_->_RunAsyncTask(task);
}

void AsyncTask::_ProgressTask() {
    if (progress) progress(*this);
}

void AsyncTask::_CompleteTask() {
    // Only the main thread looks at the handler: it may be splicing one in while the worker finishes the task.
    center_->_RunOnGameThread([task = shared_from_this()] {
        const Handler handler = task->handler_;
        if (!handler) return;
        if (const Ptr next = task->_NextTask(handler(*task))) task->_StartTask(next);
    });
}

AsyncTask::Ptr AsyncTask::_NextTask(Outcome result) {
    const Ptr child = child_;
    if (!child) return nullptr;
    if (!result.task) {
        child->Result = std::move(result.value);
        return child;
    }
    result.task->handler_ = child->handler_;
    result.task->child_ = child->child_;
    if (result.task->child_) result.task->child_->parent_ = result.task;
    return _SearchValidTaskFrom(result.task);
}

AsyncTask::Ptr AsyncTask::_SearchValidTaskFrom(Ptr task) {
    Ptr first;
    for (Ptr step = task; step; step = step->parent_.lock()) {
        if (step->isExecuting_) return nullptr;
        first = step;
    }
    return first;
}

} // namespace Korvane::Framework
