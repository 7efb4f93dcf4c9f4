/*
 * Shares one client that is polled as each frame begins, so a fetched answer resolves its future
 * inside that poll.
 */
#include "services/http/Http.h"

#include "engine/scene/Shared.h"

namespace Services {
namespace {

struct PolledClient : Engine::FrameSystem {
    void BeginFrame() override { client.Poll(); }

    HttpClient client;
};

}  // namespace

HttpClient& Http() {
    return Engine::Shared<PolledClient>().client;
}

Future<HttpResponse> Fetch(HttpRequest request) {
    Future<HttpResponse> answer;
    // The callback's copy of the future is what receives the answer.
    Http().Send(std::move(request), [answer](HttpResponse response) { answer.Resolve(std::move(response)); });
    return answer;
}

}  // namespace Services
