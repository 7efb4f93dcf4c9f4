// Reads GET and POST requests off the network and hands each sound one, whole, to a function on its client's thread.
// Whatever is malformed, oversized or slow is refused here.
#pragma once

#include <functional>

#include "server/backend/http/Connection.h"
#include "server/backend/http/HttpOptions.h"
#include "server/backend/http/Listener.h"
#include "server/backend/http/Message.h"

namespace Server {

class HttpServer {
public:
    using Handler = std::function<Response(const Request&)>;

    // The most that a field or file of a form may hold.
    static constexpr size_t kMaxUploadBytes = 1024 * 1024;

    HttpServer(const HttpOptions& options, Handler handler);

    const std::string& Url() const { return url; }

private:
    class Protocol;

    HttpServer(const HttpOptions& options, Handler handler, Socket listening);

    void Serve(const Socket& socket, const Peer& peer) const;

    Handler handler;
    std::chrono::milliseconds patience;
    TlsContext tls;
    std::string url;
    Listener listener;
};

}  // namespace Server
