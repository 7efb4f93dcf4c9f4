// The zuraz-server program beside the running one, as a child process on free loopback ports.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Server {

class ServerProcess {
public:
    // Returns once the server has printed its addresses, or has given up.
    explicit ServerProcess(const std::filesystem::path& dataFolder, std::vector<std::string> arguments = {}) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("zuraz-server");
        arguments.insert(arguments.begin(), {program, "--data-dir", dataFolder, "--listen", "127.0.0.1:0", "--rooms-listen", "127.0.0.1:0"});
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        if (error != 0) throw std::runtime_error("Cannot start " + program.string());

        url = ReadAddress();
        rooms = ReadAddress();
    }

    ServerProcess(const ServerProcess&) = delete;

    ~ServerProcess() {
        if (pid != 0) Stop(SIGKILL);
        close(output[0]);
    }

    const std::string& Url() const { return url; }
    const std::string& Rooms() const { return rooms; }
    pid_t Pid() const { return pid; }

    // The exit status; -1 when the signal killed it.
    int Stop(int signal) {
        kill(pid, signal);
        int status = 0;
        waitpid(std::exchange(pid, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::string ReadAddress() const {
        std::string line;
        for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';) line += letter;
        return line.substr(line.rfind(' ') + 1);
    }

    pid_t pid = 0;
    int output[2];
    std::string url, rooms;
};

}  // namespace Server
