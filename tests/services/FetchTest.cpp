/*
 * Checks that a web request goes on after its scene was unloaded, but no longer resumes the
 * routine that awaited it, while a component kept across scenes gets its answer. The stub server
 * holds back the answer for "gone" until the new scene is there.
 */
#include <semaphore>

#include "services/http/Http.h"
#include "support/EngineTest.h"
#include "support/StubServer.h"

namespace Services {
namespace {

// Awaits an answer, and counts on itself when it comes.
class Fetcher : public Engine::Component {
public:
    // The address is taken by value, so that it lives in the coroutine and not with the caller.
    Engine::Routine FetchAndCount(std::string url) {
        const HttpResponse response = co_await Fetch(HttpRequest::Get(std::move(url)));
        if (response.Ok()) ++answers;
        ++resumed;
    }

    int answers = 0;
    // Static, so that a routine that wakes after its component is gone would still be counted.
    static inline int resumed = 0;
};

using Fetching = EngineTest;

TEST_F(Fetching, ARequestOutlivesTheSceneThatAwaitedItAndWakesNobody) {
    std::binary_semaphore release(0);
    StubServer server([&](const std::string& request) {
        if (request.find("gone") != std::string::npos) release.acquire();
        return StubServer::Answer(200, "late");
    });
    Fetcher::resumed = 0;

    Fetcher& fetcher = Add<Fetcher>("Fetcher");
    fetcher.StartRoutine(fetcher.FetchAndCount(server.Url() + "gone"));
    Fetcher& survivor = Add<Fetcher>("Survivor");
    survivor.Object().KeepAcrossScenes();
    survivor.StartRoutine(survivor.FetchAndCount(server.Url() + "kept"));
    RunFrames(3);
    ASSERT_TRUE(Http().IsInFlight(server.Url() + "gone"));

    Engine::Resources::Provide("Empty.scene.yaml", "children:");
    Engine::Scenes::Load("Empty");
    ASSERT_TRUE(RunUntil([] { return Engine::Scenes::IsLoaded("Empty"); }));
    EXPECT_FALSE(Engine::FindObject("Fetcher"));

    // Only now, with the first Fetcher gone, may its answer come.
    release.release();
    Http().WaitFor(server.Url());
    RunFrames(2);
    EXPECT_EQ(survivor.answers, 1) << "what is kept across the load still gets its answer";
    EXPECT_EQ(Fetcher::resumed, 1) << "and nothing else wakes";
}

}  // namespace
}  // namespace Services
