/*
 * Speaks HTTP over a Connection, with the library as parser and writer. The listener hands each
 * client to Serve, which runs a Protocol until the conversation ends. For each request OnHead
 * judges the head and grants the body its bytes, then Answer translates the request for the
 * owner's handler and the response back. The verdict and the connection's remaining allowance are
 * shared between these steps, and decide whether another request may follow on the same
 * connection.
 */
#include "server/backend/http/HttpServer.h"

#include <httplib.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Server {
namespace {

constexpr size_t kMaxHeadBytes = 16 * 1024;
// Room for what a form wraps around an upload, so that a file of the full permitted size still
// fits into the body.
constexpr size_t kMaxFormFramingBytes = 4 * 1024;
constexpr size_t kMaxBodyBytes = HttpServer::kMaxUploadBytes + kMaxFormFramingBytes;

// Lets the library read and write through a Connection, which does the waiting and the counting.
class ConnectionStream : public httplib::Stream {
public:
    explicit ConnectionStream(Connection& connection) : connection(connection) {}

    ssize_t read(char* bytes, size_t size) override {
        const size_t count = connection.Read({bytes, size});
        // A Connection returns 0 only on failure, which the library is told as -1.
        return count > 0 ? static_cast<ssize_t>(count) : -1;
    }

    ssize_t write(const char* bytes, size_t size) override {
        connection.Write({bytes, size});
        // The bytes are only buffered here, so this cannot fail; a client that has gone shows up
        // in Flush.
        return static_cast<ssize_t>(size);
    }

    // Readiness is not asked of the socket: Connection waits by itself, within its own time
    // limits.
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return 0; }

private:
    Connection& connection;
};

std::optional<size_t> BodyLength(const httplib::Request& head) {
    // Two lengths would leave it unclear where the body ends, so they count as malformed. No
    // header at all means 0, and one that is not a number gives nothing.
    if (head.get_header_value_count("Content-Length") > 1) return std::nullopt;
    if (!head.has_header("Content-Length")) return 0;
    return Engine::ParseNumber<size_t>(head.get_header_value("Content-Length"));
}

// A body is read only when its size is known beforehand: chunks and compression could swell without bound.
Status JudgeHead(const httplib::Request& head) {
    if (head.method != "GET" && head.method != "POST") return Status::MethodNotAllowed;
    if (head.has_header("Transfer-Encoding")) return Status::LengthRequired;
    if (head.has_header("Content-Encoding")) return Status::UnsupportedEncoding;
    const auto length = BodyLength(head);
    if (!length) return Status::BadRequest;
    // A body of exactly the limit passes.
    return *length > kMaxBodyBytes ? Status::TooLarge : Status::Ok;
}

bool IsHostName(std::string_view text) {
    // The Host header comes from the client and ends up in the addresses of answers, so only the
    // characters of names, ports and IPv6 addresses pass: "localhost:8080" does, "a/b" does not.
    // The letter is unsigned because std::isalnum is undefined for negative values.
    return !text.empty() && std::ranges::all_of(text, [](unsigned char letter) {
        return std::isalnum(letter) || std::string_view(".-_:[]").find(letter) != std::string_view::npos;
    });
}

std::string BaseUrl(const TlsContext& tls, std::string_view host) {
    return fmt::format("{}://{}/", tls ? "https" : "http", host);
}

}  // namespace

// One client's conversation. The library parses and writes the messages; its own sockets and thread pool are not used,
// because they bound neither a request's size nor its time, and a few idle clients would occupy every thread.
class HttpServer::Protocol : private httplib::Server {
public:
    Protocol(const HttpServer& owner, const Socket& socket, const Peer& peer)
        : owner(owner), peer(peer), connection(socket, owner.tls, owner.patience) {
        set_pre_routing_handler([this](const httplib::Request&, httplib::Response& response) {
            // A refused head gets its status here and never reaches Answer.
            if (verdict == Status::Ok) return HandlerResponse::Unhandled;
            response.status = static_cast<int>(verdict);
            return HandlerResponse::Handled;
        });
        set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
            response.status = static_cast<int>(Status::BadRequest);
        });
        set_post_routing_handler([this](const httplib::Request&, httplib::Response& response) {
            // The connection lives by the rules of Converse, not by those that the library would
            // announce in this header.
            response.headers.erase("Keep-Alive");
            // Tells the client beforehand that Converse will end the conversation after this
            // answer.
            if (!IsInStep() && !response.has_header("Connection")) response.set_header("Connection", "close");
        });
        const auto answer = std::bind_front(&Protocol::Answer, this);
        // Both patterns fit every path, since finding the route is left to the owner's handler.
        Get(".*", answer);
        Post(".*", Handler(answer));
    }

    void Converse() {
        ConnectionStream stream(connection);
        const auto onHead = std::bind_front(&Protocol::OnHead, this);
        for (bool isLast = false; !isLast;) {
            // Reset for each request, so that one whose head never gets as far as OnHead does not
            // inherit the Ok of the one before.
            verdict = Status::BadRequest;
            connection.Allow(kMaxHeadBytes);
            // The answer is flushed before the loop goes round, and a client that cannot be sent
            // its answer gets no further request.
            const bool isAnswered = process_request(stream, false, isLast, onHead) && connection.Flush();
            // With 10 bytes granted and 7 read, the next head would begin in the middle of a body,
            // so the conversation ends instead.
            if (!isAnswered || !IsInStep()) isLast = true;
        }
        connection.Finish();
    }

private:
    // Whether the request was read to its last byte, so that what follows is the start of another.
    bool IsInStep() const { return verdict == Status::Ok && connection.Allowance() == 0 && !connection.HasFailed(); }

    void OnHead(httplib::Request& head) {
        // Answers are small, and go whole and uncompressed.
        head.ranges.clear();
        head.headers.erase("Accept-Encoding");
        verdict = JudgeHead(head);
        if (verdict != Status::Ok) {
            // Otherwise the library could invite the client to send a body that has just been
            // refused.
            head.headers.erase("Expect");
            return;
        }
        // Without a length the library would read a body up to the end of the connection.
        if (!head.has_header("Content-Length")) head.set_header("Content-Length", "0");
        // Replaces what is left of the head's allowance and starts the time for the body.
        // JudgeHead has already made sure that there is a length.
        connection.Allow(*BodyLength(head));
    }

    void Answer(const httplib::Request& from, httplib::Response& to) const {
        const std::string host = from.get_header_value("Host");
        // JudgeHead let only GET and POST through, so whatever is not GET is POST.
        Request request{.method = from.method == "GET" ? Method::Get : Method::Post,
                        .path = from.path,
                        .authorization = from.get_header_value("Authorization"),
                        .body = from.body,
                        .baseUrl = IsHostName(host) ? BaseUrl(owner.tls, host) : owner.url,
                        .peer = peer};
        // Parameters and the parts of a form go into the same fields, so a route reads both by
        // name in the same way.
        for (const auto& [name, value] : from.params) request.fields.emplace(name, value);
        for (const auto& [name, part] : from.files) request.fields.emplace(name, part.content);
        // The body limit includes the room for framing, so a single field could still exceed the
        // upload limit by up to that much.
        const auto isOversized = [](const auto& field) { return field.second.size() > kMaxUploadBytes; };
        if (std::ranges::any_of(request.fields, isOversized)) {
            to.status = static_cast<int>(Status::TooLarge);
            return;
        }

        Response response = owner.handler(request);
        to.status = static_cast<int>(response.status);
        to.body = std::move(response.body);
        to.set_header("Content-Type", response.contentType);
        to.set_header("Cache-Control", "no-store");
    }

    // Both references are borrowed, which holds because a Protocol exists only during one call of
    // Serve.
    const HttpServer& owner;
    const Peer& peer;
    Connection connection;
    Status verdict = Status::BadRequest;
};

// Listens first, so that the other constructor can ask the socket for its real port, which the
// options do not tell when they ask for port 0.
HttpServer::HttpServer(const HttpOptions& options, Handler handler)
    : HttpServer(options, std::move(handler), Socket::Listen(options.listen)) {}

// The url takes the port before the socket is moved into the listener. The listener stands last
// because it calls Serve, which uses the other members.
HttpServer::HttpServer(const HttpOptions& options, Handler handler, Socket listening)
    : handler(std::move(handler)),
      patience(options.patience),
      tls(options.tlsCertificate.empty() ? nullptr : LoadTlsContext(options.tlsCertificate, options.tlsKey)),
      url(BaseUrl(tls, Endpoint{options.listen.host, listening.LocalPort()}.ToString())),
      listener(std::move(listening), options.maxClientsPerAddress, std::bind_front(&HttpServer::Serve, this)) {}

void HttpServer::Serve(const Socket& socket, const Peer& peer) const {
    // An exception ends here and costs only this client its connection.
    try {
        Protocol(*this, socket, peer).Converse();
    } catch (const std::exception& error) {
        Engine::Log::Warning("The backend dropped a client: {}", error.what());
    }
}

}  // namespace Server
