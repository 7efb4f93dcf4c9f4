/*
 * Sends requests to a stub server and checks what arrives there and how broken answers end.
 * Exchange makes one whole round: Send, WaitFor until the transfer is over, then Poll, which runs
 * the callback.
 */
#include "services/http/HttpClient.h"

#include <gmock/gmock.h>

#include "support/StubServer.h"

namespace Services {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

HttpResponse Exchange(HttpRequest request) {
    // The short limit lets the case of silence end quickly.
    HttpClient client(300ms);
    std::optional<HttpResponse> answer;
    client.Send(std::move(request), [&](HttpResponse response) { answer = std::move(response); });
    client.WaitFor();
    EXPECT_FALSE(answer) << "answers come inside Poll only";
    client.Poll();
    // Throws if Poll did not deliver an answer.
    return answer.value();
}

TEST(HttpClient, SendsFormsWithTheirTextsEscaped) {
    // The stub sends the request back as the body, so the test can read it raw. In the form, & and
    // = are escaped lest they split the field, and ñ becomes its two UTF-8 bytes, C3 and B1.
    StubServer server([](const std::string& request) { return StubServer::Answer(200, request); });
    HttpRequest request = HttpRequest::PostForm(server.Url() + "/api/x", {{"name", "a&b=ñ"}, {"n", "1"}});
    request.authorization = "Bearer 1";
    const HttpResponse echo = Exchange(request);
    EXPECT_TRUE(echo.Ok());
    EXPECT_THAT(echo.body, testing::AllOf(HasSubstr("POST //api/x "), HasSubstr("Authorization: Bearer 1\r\n"),
                                          testing::EndsWith("\r\n\r\nname=a%26b%3D%C3%B1&n=1")));
}

TEST(HttpClient, EveryKindOfFailureEndsInAnErrorThatHidesTheAddress) {
    // The name, the raw answer, with nullopt for none, and the expected status. That is 0 without
    // a complete answer, even if a line with 200 came first, as in "cut short", where 3 of 9 bytes
    // arrive.
    const std::tuple<const char*, std::optional<std::string>, int> cases[] = {
        {"error status", StubServer::Answer(404, "{}"), 404},
        {"silence", std::nullopt, 0},
        {"no HTTP", "rubbish", 0},
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc", 0},
        {"too large", StubServer::Answer(200, std::string(HttpClient::kMaxAnswerBytes + 1, 'x')), 0},
        {"redirect to a file", "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n", 0},
    };
    for (const auto& each : cases) {
        StubServer server([&](const std::string&) { return std::get<1>(each); });
        const HttpResponse response = Exchange(HttpRequest::Get(server.Url() + "secret"));
        EXPECT_FALSE(response.Ok()) << std::get<0>(each);
        EXPECT_EQ(response.status, std::get<2>(each)) << std::get<0>(each);
        EXPECT_THAT(response.error, testing::Not(HasSubstr("secret")));
    }
    for (const char* url : {"file:///etc/passwd", "api/access", "http://127.0.0.1:1/"}) {
        EXPECT_FALSE(Exchange(HttpRequest::Get(url)).Ok()) << url;
    }
}

}  // namespace
}  // namespace Services
