// Getting into an account on the backend. A player id is an account's only credential, so none of this is logged.
#pragma once

#include <optional>
#include <string>

#include "app/backend/BackendAnswer.h"
#include "engine/scene/Routine.h"

namespace ZurazUdez {

// The "Authorization" value that an answer to the access request grants; nothing when it grants none.
std::optional<std::string> GrantedAuthorization(const BackendAnswer& answer);

// Each backend knows this installation by an id of its own, while the save has room for one only.
void RememberPlayerId(const std::string& playerId);

// Logs in with the save's player id, else with the one remembered for this backend; where the backend knows neither,
// registers anew and keeps the progress. `succeeded` tells whether the ServerManager now has a token.
Engine::Routine EnterAccount(std::string accessPath, bool& succeeded);

}  // namespace ZurazUdez
