/*
 * Sends one GET and resolves the future once it is answered: true if the answer is Ok and the
 * phone reports a reachable network at that moment.
 */
#include "app/account/Connectivity.h"

#include "app/backend/ServerManager.h"
#include "services/Phone.h"
#include "services/http/Http.h"

namespace ZurazUdez {

Services::Future<bool> CheckConnectivity(const std::string& probe) {
    using namespace Services;
    Future<bool> isConnected;
    // A path is appended to the backend's url as it stands, with no slash put between them.
    Http().Send(HttpRequest::Get(IsWebAddress(probe) ? probe : ServerManager::Instance().url + probe),
                [isConnected](const HttpResponse& response) {
                    isConnected.Resolve(response.Ok() && Phone().system->IsNetworkReachable());
                });
    return isConnected;
}

}  // namespace ZurazUdez
