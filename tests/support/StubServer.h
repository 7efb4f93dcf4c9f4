// A server on loopback that answers each request with whatever bytes a test wants, or never.
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Takes connections one after another on its own thread: reads a request until IsComplete, asks
// the handler, then sends the answer and closes, or sets the connection aside, open. Handler calls
// never overlap, and a slow one holds up the next client. The destructor wakes the thread, waits
// for it and then closes the listener.
class StubServer {
public:
    // Gets the whole request, on the server's thread. With no answer the connection stays open and silent.
    using Handler = std::function<std::optional<std::string>(const std::string& request)>;

    static std::string Answer(int status, std::string_view body) {
        return fmt::format("HTTP/1.1 {} Stub\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(),
                           body);
    }

    explicit StubServer(Handler handler) {
        union {
            sockaddr any;
            sockaddr_in internet;
        } address{.internet = {AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}}};
        socklen_t size = sizeof address;
        // Port 0 lets the system choose; getsockname then writes the chosen port into address.
        if (bind(listener, &address.any, size) || listen(listener, 16) || getsockname(listener, &address.any, &size)) {
            throw std::runtime_error("No port for the stub server");
        }
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.internet.sin_port));
        thread = std::thread([this, handler] { Serve(handler); });
    }

    ~StubServer() {
        // Makes the blocked accept fail, which ends the loop in Serve, so that join returns.
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
    }

    const std::string& Url() const { return url; }

private:
    static bool IsComplete(const std::string& request) {
        constexpr std::string_view kLength = "Content-Length: ", kBlankLine = "\r\n\r\n";
        const size_t head = request.find(kBlankLine), length = request.find(kLength);
        if (head == std::string::npos) return false;
        // Without a length, npos is greater than head, so the request ends at the blank line. With
        // head at 40 and a length of 16, it is complete at 60 bytes.
        return length > head ||
               request.size() - head - kBlankLine.size() >= std::stoul(request.substr(length + kLength.size()));
    }

    void Serve(const Handler& handler) const {
        std::vector<int> silent;
        for (int peer; (peer = accept(listener, nullptr, nullptr)) >= 0;) {
            const timeval patience{.tv_sec = 2, .tv_usec = 0};
            setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            std::string request;
            char buffer[4096];
            // Ends too when the client hangs up or sends nothing for two seconds; the handler then
            // gets what has come.
            for (ssize_t count; !IsComplete(request) && (count = recv(peer, buffer, sizeof buffer, 0)) > 0;) {
                request.append(buffer, count);
            }
            if (const auto answer = handler(request)) {
                // Without the flag, a client that has gone would raise SIGPIPE, which by default
                // ends the test program.
                send(peer, answer->data(), answer->size(), MSG_NOSIGNAL);
                close(peer);
            } else {
                silent.push_back(peer);
            }
        }
        for (const int peer : silent) close(peer);
    }

    int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string url;
    std::thread thread;
};
