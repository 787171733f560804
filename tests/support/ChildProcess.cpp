/*
 * Runs another program with its standard input and output joined to one end of a socket pair,
 * while this object holds the other. Lines go out through WriteLine, and replies collect in
 * `unread_` until ReadLine or ReadAll hands them over. Wait clears the process id, after which
 * Signal does nothing.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <stdexcept>
#include <utility>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Files.h"

std::string ChildProcess::Built(const std::string& name) {
    return engine::ProgramFolder() / name;
}

ChildProcess::ChildProcess(std::vector<std::string> command, Hear hear) {
    std::vector<char*> arguments;
    // These pointers lead into `command`, which must stay unchanged until execvp has run.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id_ = fork()) < 0) {
        throw std::runtime_error("Cannot start " + command.front());
    }
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The copies that dup2 makes survive execvp, while both original ends close by
        // SOCK_CLOEXEC.
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        if (hear == Hear::OutputAndErrors) dup2(ends[1], STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // Leaves without running the exit handlers copied from the test's process.
        _exit(127);
    }
    // With this copy open, the output would never seem to end.
    close(ends[1]);
    socket_ = ends[0];
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Wait();
    close(socket_);
}

void ChildProcess::WriteLine(const std::string& line) {
    const std::string whole = line + '\n';
    // MSG_NOSIGNAL turns a closed peer into an error here, where SIGPIPE would kill the tests.
    if (send(socket_, whole.data(), whole.size(), MSG_NOSIGNAL) != std::ssize(whole))
        throw std::runtime_error("The program has gone");
}

std::string ChildProcess::ReadLine() {
    while (unread_.find('\n') == unread_.npos) {
        if (!ReadMore()) throw std::runtime_error("The program ended after: " + unread_);
    }
    const std::string line = unread_.substr(0, unread_.find('\n'));
    // The extra one is the newline: "ab\ncd" answers "ab" and leaves "cd".
    unread_.erase(0, line.size() + 1);
    return line;
}

std::string ChildProcess::ReadAll() {
    shutdown(socket_, SHUT_WR);
    while (ReadMore()) {
    }
    return std::exchange(unread_, {});
}

void ChildProcess::Signal(int signal) const {
    if (id_ > 0) kill(id_, signal);
}

int ChildProcess::Wait() {
    int status = 0;
    // Clearing the id keeps a later Signal from reaching a stranger that was given the same
    // number. A second Wait answers 0.
    if (id_ > 0) waitpid(std::exchange(id_, 0), &status, 0);
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

bool ChildProcess::ReadMore() {
    char chunk[4096];
    const ssize_t count = read(socket_, chunk, sizeof chunk);
    if (count > 0) unread_.append(chunk, count);
    return count > 0;
}
