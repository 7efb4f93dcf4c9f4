// An open file of the operating system, closed when this value goes.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace Engine {

class FileDescriptor {
public:
    // A file that this creates can be read and written by its owner only. On failure errno tells why.
    FileDescriptor(const std::filesystem::path& path, int flags)
        : number(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    ~FileDescriptor() { Close(); }

    explicit operator bool() const { return number >= 0; }
    int Number() const { return number; }
    // Some file systems report a failed write only here.
    bool Close() { return number >= 0 && close(std::exchange(number, -1)) == 0; }

private:
    int number;
};

}  // namespace Engine
