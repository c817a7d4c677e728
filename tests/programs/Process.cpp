/*
 * Runs a shell command as a child whose input, output and errors are files in a temporary folder
 * of its own. The files are made before the fork, so the output can be read at any time, even
 * while the child runs. `Wait` collects the child and forgets its id, after which signals and the
 * destructor do nothing.
 */
#include "programs/Process.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>
#include <utility>

#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

Process::Process(const std::string& command, const std::string& input) {
    std::ofstream(m_Folder.Path() / "in") << input;
    for (const char* name : {"out", "err"}) std::ofstream(m_Folder.Path() / name);
    // With `exec` the program takes the place of the shell, so signals reach it directly and the
    // status is its own.
    const std::string line = fmt::format("cd '{}' && exec {} <in >out 2>err", m_Folder.Path().string(), command);
    m_Id = fork();
    if (m_Id == 0) {
        execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
        // Reached only if the shell could not be started. `_exit` runs no destructors, so the
        // child does not remove the folder that the parent still uses.
        _exit(127);
    }
}

Process::~Process() {
    if (m_Id <= 0) return;
    Signal(SIGKILL);
    Wait();
}

void Process::Signal(int signal) const {
    if (m_Id > 0) kill(m_Id, signal);
}

int Process::Wait() {
    int status = 0;
    // The id is cleared because the system may give it to another process once the child is
    // collected.
    waitpid(std::exchange(m_Id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string Process::Output() const { return Files::Read(m_Folder.Path() / "out"); }

std::string Process::Errors() const { return Files::Read(m_Folder.Path() / "err"); }

std::string BuiltProgram(const std::string& name) {
    return fmt::format("'{}'", (Resources::Folder().parent_path() / name).string());
}

bool Eventually(const std::function<bool()>& isDone) {
    using namespace std::chrono_literals;
    const auto end = std::chrono::steady_clock::now() + 4min;
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}
