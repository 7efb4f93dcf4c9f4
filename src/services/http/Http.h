// The running game's HTTP client, which is polled at the start of every frame:
//
//     const HttpResponse picture = co_await Fetch(HttpRequest::Get(address));
#pragma once

#include "services/Future.h"
#include "services/http/HttpClient.h"

namespace Services {

HttpClient& Http();

// The request goes out at once, and runs to its end even if nobody waits for it any more.
Future<HttpResponse> Fetch(HttpRequest request);

}  // namespace Services
