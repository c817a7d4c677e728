#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include "engine/storage/TemporaryFolder.h"

/// A shell command running in the background. One that is still running when this goes is killed.
class Process {
public:
    explicit Process(const std::string& command, const std::string& input = "");
    ~Process();

    void Signal(int signal) const;
    /// Waits for its end. The exit status, or minus the signal that killed it.
    int Wait();
    std::string Output() const;
    std::string Errors() const;

private:
    TemporaryFolder m_Folder;
    pid_t m_Id;
};

/// A program of this build, quoted for the shell.
std::string BuiltProgram(const std::string& name);

/// Polls in real time. Its limit is generous, since it only ends a test that has already failed.
bool Eventually(const std::function<bool()>& isDone);
