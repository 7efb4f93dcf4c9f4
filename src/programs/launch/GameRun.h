// The game from its launch to its quit: the lock on its data folder, the servers that it starts for itself, and the
// engine with the first scene asked for. The window's program and the driver each step one of these.
#pragma once

#include <memory>

#include "engine/scene/Runtime.h"
#include "engine/storage/FolderLock.h"
#include "programs/launch/GameOptions.h"
#include "services/rooms/RoomServer.h"

namespace Server {
class Backend;
class Relay;
}  // namespace Server

namespace ZurazUdez {

class GameRun {
public:
    // Throws, with a line fit for the player, when the data folder cannot be used.
    explicit GameRun(const GameOptions& options);
    // With the data folder's lock already taken, so that a refused game never gets as far as its window.
    GameRun(const GameOptions& options, Engine::FolderLock heldLock);
    ~GameRun();

    void RunFrame(bool draw) { runtime.RunFrame(draw); }

private:
    std::optional<Services::RoomServer> BuiltInRoomServer();

    Engine::FolderLock lock;
    std::unique_ptr<Server::Backend> backend;
    std::unique_ptr<Server::Relay> relay;
    Engine::Runtime runtime;
};

}  // namespace ZurazUdez
