/*
 * Sends the backend broken, oversized, slow and excessive traffic, and checks that it refuses it
 * without harm to stored data or other players. Requests are written byte for byte through a plain
 * socket, since an HTTP client library would not send most of them. The fixture stores a save
 * reading "intact", and the hostile uploads carry "changed", so a later download tells whether one
 * slipped through. Tests on stalling and connection counts restart the backend with their own
 * patience or cap, and use a second loopback address to play another client.
 */
#include <random>

#include "server/backend/BackendFixture.h"
#include "server/backend/http/Socket.h"
#include "support/Eventually.h"

namespace Server {
namespace {

using namespace std::chrono_literals;

// Another address of this machine, as a second player would have.
constexpr in_addr_t kOtherLoopback = INADDR_LOOPBACK + 1;

// A client that sends whatever bytes it likes, from a loopback address. No wait on it lasts more than ten seconds.
class RawClient {
public:
    explicit RawClient(const std::string& url, in_addr_t from = INADDR_LOOPBACK)
        : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        // A read that runs into this limit fails with EAGAIN, which ReadUntilClosed reports as a
        // connection left open.
        const timeval limit{.tv_sec = 10};
        for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO})
            setsockopt(socket.Descriptor(), SOL_SOCKET, option, &limit, sizeof limit);
        // Port 0 lets the system choose the port. Binding before connecting is what fixes the
        // address the server sees.
        const auto source = std::bit_cast<sockaddr>(sockaddr_in{AF_INET, 0, {htonl(from)}});
        EXPECT_EQ(bind(socket.Descriptor(), &source, sizeof source), 0);
        // stoi stops at the slash that ends the address, so "5000/" gives 5000.
        const sockaddr_in address{AF_INET, htons(std::stoi(url.substr(url.rfind(':') + 1))), {htonl(INADDR_LOOPBACK)}};
        const auto generic = std::bit_cast<sockaddr>(address);
        EXPECT_EQ(connect(socket.Descriptor(), &generic, sizeof generic), 0);
    }

    bool Send(std::string_view bytes) {
        // Without MSG_NOSIGNAL, writing to a connection the server has closed would kill the test
        // with SIGPIPE. True means that at least some bytes were accepted, not necessarily all.
        return send(socket.Descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0;
    }
    // Closes one direction only: the server sees the end of the input, and its answer can still be
    // read.
    void StopSending() { shutdown(socket.Descriptor(), SHUT_WR); }

    std::string ReadUntilClosed() {
        std::string all;
        std::array<char, 4096> buffer;
        ssize_t size = 0;
        while ((size = recv(socket.Descriptor(), buffer.data(), buffer.size(), 0)) > 0) all.append(buffer.data(), size);
        // Zero means an orderly close. Other errors, such as a reset, also count as closed, and
        // just the timeout is a failure.
        EXPECT_FALSE(size < 0 && errno == EAGAIN) << "the server kept the connection";
        return all;
    }

private:
    Socket socket;
};

class BackendBadInput : public BackendFixture {
protected:
    // Runs after player has been initialised by logging in, so the token is ready for the upload.
    BackendBadInput() { player.Upload("intact"); }

    std::string Exchange(std::string_view request) {
        RawClient client(guest.url);
        client.Send(request);
        client.StopSending();
        return client.ReadUntilClosed();
    }

    std::string UploadHead(const std::string& lines) {
        return "POST /api/save-data HTTP/1.1\r\nAuthorization: Bearer " + player.token +
               "\r\nContent-Type: multipart/form-data; boundary=b\r\n" + lines + "\r\n\r\n";
    }
    std::string UploadOf(const std::string& body) {
        return UploadHead(fmt::format("Content-Length: {}", body.size())) + body;
    }

    const std::string partHead = "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"f\"\r\n\r\n";
    // The smallest complete upload body. Requests built from it are sound unless a test spoils
    // them.
    const std::string form = partHead + "changed\r\n--b--\r\n";
    Device player = guest.LoggedIn();
};

TEST_F(BackendBadInput, MalformedRequestsAreRefusedOnceAndChangeNothing) {
    const std::string huge(200'000, 'a');
    const std::string smuggled = UploadOf(form);
    // Some entries append a whole valid upload after a head with a false length. If the server
    // misjudged where the first request ends, it would run the second one and the save would read
    // "changed".
    const std::vector<std::string> requests{
        "\x16\x03\x01\xff\r\n\r\n",
        "GET /current-wsc-id HTTP/9\r\n\r\n",
        "GET /" + huge + " HTTP/1.1\r\n\r\n",
        "GET /" + huge.substr(0, 8000) + " HTTP/1.1\r\n\r\n",
        "GET /%ff%00%0a%zz% HTTP/1.1\r\n\r\n",
        "GET /current-wsc-id HTTP/1.1\r\nX: " + huge + "\r\n\r\n",
        "GET /current-wsc-id HTTP/1.1\r\nRange: bytes=" + std::string(8000, '9') + "-\r\n\r\n",
        "GET /api/access HTTP/1.1\r\n\r\n",
        "HEAD /api/delete-player-data HTTP/1.1\r\nAuthorization: Bearer " + player.token + "\r\n\r\n",
        "POST /api/access HTTP/1.1\r\n\r\n",
        UploadHead("Content-Length: -1") + form,
        UploadHead("Content-Length: 99999999999") + smuggled,
        UploadHead("Content-Length: 0\r\nContent-Length: 500") + smuggled,
        UploadHead("Content-Length: 500") + form,
        UploadHead("Transfer-Encoding: chunked") + "ffffffff\r\n" + form,
        UploadHead("Content-Encoding: gzip\r\nContent-Length: 5") + "12345",
        UploadOf(partHead + "cut short"),
        UploadOf(partHead + "\r\n--b--\r\n"),
        UploadOf("--b\r\nX: y\r\nContent-Disposition: form-data; name=\"" + huge + "\"\r\n\r\nx\r\n--b--\r\n"),
        UploadOf(huge),
    };
    for (const std::string& request : requests) {
        const std::string answer = Exchange(request);
        // A refusal is either silence or one 4xx answer. When the last "HTTP/1.1" is at position 0
        // there is no second answer behind it.
        EXPECT_TRUE(answer.empty() || (answer.starts_with("HTTP/1.1 4") && answer.rfind("HTTP/1.1") == 0))
            << request.substr(0, 240) << "\n=> " << answer;
    }
    // These odd ranges must not be honoured or refused: the whole answer comes back with 200.
    EXPECT_THAT(Exchange("GET /current-wsc-id HTTP/1.1\r\nRange: bytes=900-,5-1000\r\n\r\n"),
                testing::StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(player.Download(), "intact");

    // Shows that the appended upload does work after a valid request. Otherwise the checks above
    // could pass merely because it was faulty.
    Exchange("GET /current-wsc-id HTTP/1.1\r\n\r\n" + smuggled);
    EXPECT_EQ(player.Download(), "changed") << "a sound request, second on its connection, must pass";
}

TEST_F(BackendBadInput, DamagedRequestsNeverCauseAServerError) {
    const std::string sound = UploadOf(form);
    // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        std::string request = sound;
        for (int damage = 0; damage < 2; ++damage) {
            // Removes up to three bytes at a random place and puts up to two copies of a random
            // byte there. Removing 3 and inserting 2, for example, leaves the request one byte
            // shorter, so its Content-Length may no longer fit.
            request.replace(random() % request.size(), random() % 4, random() % 3, static_cast<char>(random()));
        }
        EXPECT_THAT(Exchange(request), testing::Not(testing::HasSubstr("HTTP/1.1 5"))) << request;
    }
}

TEST_F(BackendBadInput, AnUploadIsCappedAtOneMebibyte) {
    const std::string largest(1 << 20, 'x');
    // The cap applies to the file alone: exactly 1,048,576 bytes pass, although the multipart
    // wrapping makes the body larger.
    EXPECT_EQ(player.Upload(largest).status, 200);
    EXPECT_EQ(player.Upload(largest + "y").status, 413);
    EXPECT_EQ(player.Upload(largest + largest).status, 413);
    // Compared inside EXPECT_TRUE so that a failure doesn't print a mebibyte. The refused uploads
    // must not have replaced this save.
    EXPECT_TRUE(player.Download() == largest);
}

// Behind a proxy on this machine every player comes from loopback, so the cap per address holds there too: more stalled
// clients than the server has threads, from another address of this machine, leave room for the player.
TEST_F(BackendBadInput, StalledClientsHoldUpNeitherOtherPlayersNorTheStop) {
    // With an hour of patience, no stalled client is dropped for slowness during the test, so the
    // player can't be served merely because they timed out.
    Start({.http = {.patience = 1h}});
    std::vector<RawClient> stalled;
    // The clients stop at different points: the first sends nothing, the next 3 bytes, then 6,
    // wrapping round below 200.
    for (int i = 0; i < 600; ++i)
        stalled.emplace_back(guest.url, kOtherLoopback).Send(UploadOf(form).substr(0, 3 * i % 200));
    // The restart changed the address, so the player logs in again by id instead of using the old
    // device.
    EXPECT_EQ(guest.LoggedIn(player.id).Download(), "intact");
    // The stop must not wait out the hour, and each stalled client must then see its connection
    // closed.
    backend.reset();
    for (RawClient& client : stalled) client.ReadUntilClosed();
}

TEST_F(BackendBadInput, AnAddressMayHoldAsManyConnectionsAsTheSettingSays) {
    // Takes the client by value, so its connection is closed on return and doesn't go on using up
    // a place.
    const auto answer = [&](RawClient client) {
        client.Send("GET /api/cms/server-date HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        return client.ReadUntilClosed();
    };
    for (const int cap : {1, 32, 40}) {
        Start({.http = {.patience = 1h, .maxClientsPerAddress = cap}});
        std::vector<RawClient> held;
        for (int i = 0; i < cap; ++i) held.emplace_back(guest.url, kOtherLoopback);
        // With the cap reached, one more connection from that address is closed without an answer,
        // while the other address is still served.
        EXPECT_EQ(answer(RawClient(guest.url, kOtherLoopback)), "") << cap;
        EXPECT_THAT(answer(RawClient(guest.url)), testing::StartsWith("HTTP/1.1 200")) << cap;
        held.pop_back();
        // The server notices a closed connection a little later, so the freed place is tried for
        // repeatedly.
        EXPECT_TRUE(Eventually([&] {
            return answer(RawClient(guest.url, kOtherLoopback)).starts_with("HTTP/1.1 200");
        })) << cap;
    }
}

TEST_F(BackendBadInput, ARequestThatTricklesIsCutOff) {
    Start({.http = {.patience = 50ms}});
    const std::string request = UploadOf(form);
    // The first round trickles from the second byte of the head; the other sends the whole head at
    // once and trickles the body.
    for (const size_t sentAtOnce : {size_t{1}, request.size() - form.size()}) {
        RawClient client(guest.url);
        client.Send(request.substr(0, sentAtOnce));
        for (const char byte : request.substr(sentAtOnce, 30)) {
            // Thirty pauses of 10 ms add up to at least 300 ms, though each is meant to be shorter
            // than the 50 ms of patience. A limit on silence alone could let this through, so the
            // request as a whole has to be timed.
            std::this_thread::sleep_for(10ms);
            client.Send({&byte, 1});
        }
        // The rest is sent as well, so a server that had kept waiting would hold a complete upload
        // and answer 200.
        client.Send(request.substr(sentAtOnce + 30));
        client.StopSending();
        EXPECT_THAT(client.ReadUntilClosed(), testing::Not(testing::HasSubstr("HTTP/1.1 200")));
    }
}

}  // namespace
}  // namespace Server
