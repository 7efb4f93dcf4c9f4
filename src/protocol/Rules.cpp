/*
 * Answers from fixed tables, without state, which kind of object a template path makes, how many
 * of a kind a player may own, and who may make a remote call, on what and to whom.
 */
#include "protocol/Rules.h"

namespace Protocol {
namespace {

constexpr int kMostItemsPerPlayer = 32;
// Must not exceed kMaxArguments in Messages.cpp, or Setup could no longer be encoded.
constexpr size_t kSetupArguments = 10;

}  // namespace

std::optional<ObjectKind> KindOfTemplate(std::string_view path) {
    if (path == kPlayerTemplate) return ObjectKind::Player;
    if (path == kKartTemplate) return ObjectKind::Kart;
    if (!path.starts_with(kItemFolder)) return std::nullopt;
    const std::string_view name = path.substr(kItemFolder.size());
    // PhotonPrefabs/Powerups/../Kart leaves ../Kart here and is refused, so the name can lead
    // neither out of the folder nor deeper into it.
    if (name.empty() || name.find_first_of("./\\") != std::string_view::npos) return std::nullopt;
    return ObjectKind::Item;
}

int MostPerPlayer(ObjectKind kind) {
    return kind == ObjectKind::Item ? kMostItemsPerPlayer : 1;
}

CallRule RuleOf(RemoteCall call) {
    using From = CallRule::From;
    using To = CallRule::To;
    switch (call) {
        case RemoteCall::RPC_LoadedGameScene: return {ObjectKind::Room, From::Anyone, To::Master};
        case RemoteCall::RPC_CreatePlayer: return {ObjectKind::Room, From::Master, To::All};
        case RemoteCall::Setup: return {ObjectKind::Kart, From::Owner, To::AllBuffered, kSetupArguments};
        case RemoteCall::TurnToBomb:
        case RemoteCall::Explode: return {ObjectKind::Kart, From::Owner, To::AllBuffered};
        case RemoteCall::DestroySelfRPC: return {ObjectKind::Item, From::Anyone, To::All};
    }
    return {};
}

}  // namespace Protocol
