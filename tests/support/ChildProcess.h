// Another of the build's programs, beside the running one, with its standard output on a pipe. It does not outlive
// this.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Starts a program from the running one's folder, hands on its output line by line and collects
// its exit status. The methods share pid, which Wait sets to 0 as it collects the child. Read to
// the end before Wait: a child that fills the pipe blocks until someone reads.
class ChildProcess {
public:
    ChildProcess(const std::string& name, std::vector<std::string> arguments) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
        arguments.insert(arguments.begin(), program);
        std::vector<char*> argv;
        // These point into the strings, so they are taken after the insert, which moves them.
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // While this end stays open here, read never reports the end of the output.
        close(output[1]);
        if (error != 0) throw std::runtime_error("Cannot start " + program.string());
    }

    ChildProcess(const ChildProcess&) = delete;

    ~ChildProcess() {
        // With pid 0, kill would signal this process's whole group.
        if (pid != 0) Stop(SIGKILL);
        close(output[0]);
    }

    pid_t Pid() const { return pid; }

    // Nothing once it has ended.
    std::optional<std::string> ReadLine() const {
        std::string line;
        // Byte by byte, so nothing past the line is taken; an unfinished last line is dropped.
        for (char letter = 0; read(output[0], &letter, 1) == 1; line += letter) {
            if (letter == '\n') return line;
        }
        return std::nullopt;
    }

    // The exit status; -1 when a signal killed it.
    int Wait() {
        int status = 0;
        waitpid(std::exchange(pid, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int Stop(int signal) {
        kill(pid, signal);
        return Wait();
    }

private:
    pid_t pid = 0;
    int output[2];
};
