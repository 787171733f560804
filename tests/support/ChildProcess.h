#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

/// Another program, spoken to in lines. It is killed with this object, or with the test's process.
class ChildProcess {
public:
    enum class Hear { Output, OutputAndErrors };

    /// A program of ours by its name.
    static std::string Built(const std::string& name);

    explicit ChildProcess(std::vector<std::string> command, Hear hear = Hear::Output);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void WriteLine(const std::string& line);
    /// Throws when its output ends first.
    std::string ReadLine();
    /// Closes its input, and reads until its output ends.
    std::string ReadAll();

    void Signal(int signal) const;
    pid_t Id() const { return id_; }
    /// Waits for it to end. Its exit code, or minus the signal that ended it.
    int Wait();

private:
    /// False at the end of the output.
    bool ReadMore();

    pid_t id_ = 0;
    int socket_ = -1;
    std::string unread_;
};
