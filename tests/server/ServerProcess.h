// The zuraz-server program, as a child process on free loopback ports.
#pragma once

#include "support/ChildProcess.h"

namespace Server {

class ServerProcess : public ChildProcess {
public:
    // Returns once the server has printed its addresses, or has given up.
    explicit ServerProcess(const std::filesystem::path& dataFolder, std::vector<std::string> arguments = {})
        : ChildProcess("zuraz-server", OnFreePorts(dataFolder, std::move(arguments))) {}

    const std::string& Url() const { return url; }
    const std::string& Rooms() const { return rooms; }

private:
    static std::vector<std::string> OnFreePorts(const std::string& dataFolder, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(),
                         {"--data-dir", dataFolder, "--listen", "127.0.0.1:0", "--rooms-listen", "127.0.0.1:0"});
        return arguments;
    }

    std::string ReadAddress() const {
        const std::string line = ReadLine().value_or("");
        return line.substr(line.rfind(' ') + 1);
    }

    const std::string url = ReadAddress(), rooms = ReadAddress();
};

}  // namespace Server
