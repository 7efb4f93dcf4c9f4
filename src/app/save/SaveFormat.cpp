/*
 * Translates a SaveGame to and from the bytes of the save file, and to JSON. The DescribeStored
 * overloads give each record its stored name and members, and the three functions at the end pass
 * a whole save through them. Decoding also repairs the result: Complete fills in missing records
 * and corrects list lengths, then the dictionaries are rebuilt from their texts. Encoding has no
 * such step, so the texts must be up to date before EncodeSave is called.
 */
#include "app/save/SaveFormat.h"

#include "app/save/SaveGame.h"
#include "engine/storage/nrbf/Records.h"

namespace ZurazUdez {

using Engine::Nrbf::Layout;

// Class names, member names and their order are the file format: saves on other devices and on the backend have them.

static void DescribeStored(Layout<PlayerTeam>& layout) {
    using R = PlayerTeam;
    // This name and LastLoginData are stored without the "ZurazUdez." prefix that the other
    // records have. Adding it would change the format.
    layout.Named("PlayerTeam")
        .Field("characterID", &R::characterID)
        .Field("kartID", &R::kartID)
        .Field("tiresID", &R::tiresID);
}

static void DescribeStored(Layout<Unlockables>& layout) {
    using R = Unlockables;
    layout.Named("ZurazUdez.Unlockables")
        .Field("name", &R::name)
        .Field("acceleration", &R::acceleration)
        .Field("velocity", &R::velocity)
        .Field("handling", &R::handling);
}

static void DescribeStored(Layout<Sticker>& layout) {
    using R = Sticker;
    layout.Named("ZurazUdez.Sticker")
        .Field("id", &R::id)
        .Field("name", &R::name)
        .Field("packName", &R::packName)
        .Field("spritePath", &R::spritePath)
        .Field("owned", &R::owned);
}

static void DescribeStored(Layout<AvatarItem>& layout) {
    using R = AvatarItem;
    layout.Named("ZurazUdez.AvatarItem")
        .Field("id", &R::id)
        .Field("name", &R::name)
        .Field("stylePack", &R::stylePack)
        .Field("category", &R::category)
        .Field("resourcePath", &R::resourcePath)
        .Field("owned", &R::owned)
        .Field("unlocked", &R::unlocked);
}

static void DescribeStored(Layout<TracksStatus>& layout) {
    using R = TracksStatus;
    // The plus sign is the .NET notation for a type nested in another, here in CupSystem. It
    // belongs to the stored name, even though the C++ struct is used without an outer class.
    layout.Named("ZurazUdez.CupSystem+TracksStatus")
        .Field("played", &R::played)
        .Field("goldBarrels", &R::goldBarrels)
        .Field("bestScore", &R::bestScore);
}

static void DescribeStored(Layout<CupsPlayed>& layout) {
    using R = CupsPlayed;
    // The number of entries in tracks is not trusted after decoding: Complete brings it to
    // kTrackCount.
    layout.Named("ZurazUdez.CupSystem+CupsPlayed")
        .Field("cupID", &R::cupID)
        .Field("unlocked", &R::unlocked)
        .Field("tracks", &R::tracks);
}

static void DescribeStored(Layout<TicketWSC>& layout) {
    using R = TicketWSC;
    layout.Named("ZurazUdez.WSC_Manager+TicketWSC")
        .Field("tournamentID", &R::tournamentID)
        .Field("acquired", &R::acquired);
}

static void DescribeStored(Layout<WSC_Requirements>& layout) {
    using R = WSC_Requirements;
    layout.Named("ZurazUdez.WSC_Manager+WSC_Requirements")
        .Field("day", &R::day)
        .Field("raced", &R::raced)
        .Field("time", &R::time);
}

static void DescribeStored(Layout<WSC_PlayerEntry>& layout) {
    using R = WSC_PlayerEntry;
    // One layout serves two places in the save: the entry that SaveGame points to, and the one
    // held inside PlayerLevelData.
    layout.Named("ZurazUdez.WSC_Manager+WSC_PlayerEntry")
        .Field("ticket", &R::ticket)
        .Field("requirements", &R::requirements);
}

static void DescribeStored(Layout<PlayerLevelData>& layout) {
    using R = PlayerLevelData;
    layout.Named("ZurazUdez.LevelManager+PlayerLevelData")
        .Field("playerXP", &R::playerXP)
        .Field("playerLevel", &R::playerLevel)
        .Field("lastTier", &R::lastTier)
        .Field("stickersORAvatars", &R::stickersORAvatars)
        .Field("rewardType", &R::rewardType)
        .Field("hasCompletedFTUE", &R::hasCompletedFTUE)
        .Field("stickers", &R::stickers)
        .Field("avatarItems", &R::avatarItems)
        .Field("unlockedKarts", &R::unlockedKarts)
        .Field("unlockedCharacters", &R::unlockedCharacters)
        .Field("unlockedTires", &R::unlockedTires)
        .Field("wSC_PlayerEntry", &R::wSC_PlayerEntry)
        .Field("cupsProgress", &R::cupsProgress);
}

static void DescribeStored(Layout<Card>& layout) {
    using R = Card;
    // Shared by the inventory's three card lists, so a change here alters all of them.
    layout.Named("ZurazUdez.Card")
        .Field("id", &R::id)
        .Field("cardType", &R::cardType)
        .Field("name", &R::name)
        .Field("quantity", &R::quantity);
}

static void DescribeStored(Layout<PlayerInventory>& layout) {
    using R = PlayerInventory;
    // closet, kartVault and kartCustomization have no entry here. An item added to closet without
    // a later SerializeInventory is therefore missing from the encoded save.
    layout.Named("ZurazUdez.PlayerInventory")
        .Field("bodyType", &R::bodyType)
        .Field("avatarSkin", &R::avatarSkin)
        .Field("CharacterCards", &R::CharacterCards)
        .Field("KartCards", &R::KartCards)
        .Field("TiresCards", &R::TiresCards)
        .Field("serializedCloset", &R::serializedCloset)
        .Field("serializedAvatarStore", &R::serializedAvatarStore)
        .Field("serializedKartVault", &R::serializedKartVault)
        .Field("serializedKartCustomization", &R::serializedKartCustomization);
}

static void DescribeStored(Layout<PlayerStatistics>& layout) {
    using R = PlayerStatistics;
    // These are tied to the struct by member pointer, not by position, so reordering the struct or
    // kStatisticCounters leaves the file as it is. Reordering these lines does not.
    layout.Named("ZurazUdez.PlayerStatistics")
        .Field("finishedRaces", &R::finishedRaces)
        .Field("wonRaces", &R::wonRaces)
        .Field("cupsFinished", &R::cupsFinished)
        .Field("metersDriven", &R::metersDriven)
        .Field("totalGems", &R::totalGems)
        .Field("totalCoins", &R::totalCoins)
        .Field("totalDrifts", &R::totalDrifts)
        .Field("hitsByNPC", &R::hitsByNPC)
        .Field("hitsByPowerups", &R::hitsByPowerups)
        .Field("miniJumps", &R::miniJumps)
        .Field("longJumps", &R::longJumps)
        .Field("passedFlags", &R::passedFlags)
        .Field("specialCoins", &R::specialCoins)
        .Field("speedStripsused", &R::speedStripsused)
        .Field("barrelsBroked", &R::barrelsBroked);
}

static void DescribeStored(Layout<LastLoginData>& layout) {
    using R = LastLoginData;
    layout.Named("LastLoginData")
        .Field("lastLoginDate", &R::lastLoginDate)
        .Field("firstDayOfWeek", &R::firstDayOfWeek)
        .Field("daysInARow", &R::daysInARow);
}

static void DescribeStored(Layout<CardPackTimer>& layout) {
    using R = CardPackTimer;
    layout.Named("ZurazUdez.CardPackTimer")
        .Field("unlockTime", &R::unlockTime)
        .Field("completed", &R::completed)
        .Field("started", &R::started)
        .Field("isSet", &R::isSet);
}

static void DescribeStored(Layout<TimeRecords>& layout) {
    using R = TimeRecords;
    // Complete brings cardPacks to kSlotCount entries, but leaves packsInQueue as it was read.
    layout.Named("ZurazUdez.TimeRecords").Field("cardPacks", &R::cardPacks).Field("packsInQueue", &R::packsInQueue);
}

static void DescribeStored(Layout<SaveGame>& layout) {
    using R = SaveGame;
    // The root record, from which the others are reached. fileFound is stored like any other
    // member, but when DataManager reads the save file it sets the flag to true after decoding,
    // whatever the bytes held.
    layout.Named("ZurazUdez.SaveGame")
        .Field("fileFound", &R::fileFound)
        .Field("timeStamp", &R::timeStamp)
        .Field("levelData", &R::levelData)
        .Field("inventory", &R::inventory)
        .Field("equippedTeam", &R::equippedTeam)
        .Field("wSC_PlayerEntry", &R::wSC_PlayerEntry)
        .Field("arcadeID", &R::arcadeID)
        .Field("prizeArcade", &R::prizeArcade)
        .Field("playerStatistics", &R::playerStatistics)
        .Field("lastLoginData", &R::lastLoginData)
        .Field("cardPackTimers", &R::cardPackTimers)
        .Field("displayName", &R::displayName)
        .Field("coins", &R::coins)
        .Field("gems", &R::gems)
        .Field("FTUE_Progress", &R::FTUE_Progress)
        .Field("playerID", &R::playerID)
        .Field("facebookExternalID", &R::facebookExternalID)
        .Field("facebookAuthToken", &R::facebookAuthToken)
        .Field("gameSparksID", &R::gameSparksID)
        .Field("appleAuthToken", &R::appleAuthToken)
        .Field("coppaRestriction", &R::coppaRestriction)
        .Field("usernameAssigned", &R::usernameAssigned)
        .Field("usernameChanges", &R::usernameChanges)
        .Field("activeMissionIDs", &R::activeMissionIDs)
        .Field("gsStoreListing", &R::gsStoreListing)
        .Field("missionProgressSerialized", &R::missionProgressSerialized)
        .Field("customizablePricesSerialized", &R::customizablePricesSerialized)
        .Field("avatarItemPricesSerialized", &R::avatarItemPricesSerialized)
        .Field("avatarItemsDataSerialized", &R::avatarItemsDataSerialized)
        .Field("customizablesBought", &R::customizablesBought);
}

namespace {

// Gives a null pointer a default record and leaves an existing one untouched. A save without
// playerStatistics thus gets a new player's counters, with totalCoins at 100.
template <class Record>
void MakeIfMissing(std::shared_ptr<Record>& record) {
    if (!record) record = std::make_shared<Record>();
}

// A default entry supplies both the expected length and the replacement. A list of the wrong
// length is replaced as a whole, not padded, so the progress in it is dropped; one of the right
// length is kept as it is.
void CompleteWeek(WSC_PlayerEntry& entry) {
    const WSC_PlayerEntry fresh;
    if (entry.requirements.size() != fresh.requirements.size()) entry.requirements = fresh.requirements;
}

// The game indexes these lists and follows these pointers without asking.
void Complete(SaveGame& save) {
    // The pointers come first, because the steps below follow levelData, wSC_PlayerEntry and
    // cardPackTimers. The inventory is not among them and may stay null: DecodeSave checks for
    // that, and PlayerInventory's Held creates it when needed.
    MakeIfMissing(save.levelData);
    MakeIfMissing(save.equippedTeam);
    MakeIfMissing(save.wSC_PlayerEntry);
    MakeIfMissing(save.playerStatistics);
    MakeIfMissing(save.cardPackTimers);
    CompleteWeek(*save.wSC_PlayerEntry);
    CompleteWeek(save.levelData->wSC_PlayerEntry);
    // Unlike CompleteWeek, resize keeps what fits: a list one entry too long loses its last, and a
    // short one gets default entries at the end.
    save.activeMissionIDs.resize(SaveGame::kActiveMissionCount);
    save.cardPackTimers->cardPacks.resize(TimeRecords::kSlotCount);
    // The number of cups stays as stored; only the content of each cup is corrected.
    for (CupsPlayed& cup : save.levelData->cupsProgress) {
        cup.tracks.resize(CupsPlayed::kTrackCount);
        for (TracksStatus& track : cup.tracks) {
            // A stored -1 becomes 0, and kMaxGoldBarrels + 2 becomes kMaxGoldBarrels.
            track.goldBarrels = std::clamp(track.goldBarrels, 0, TracksStatus::kMaxGoldBarrels);
        }
    }
}

}  // namespace

// The save is const here, so its texts cannot be refreshed on the way. DataManager's WriteHeldSave
// calls SerializeDictionaries first for this reason.
std::string EncodeSave(const SaveGame& save) {
    return Engine::Nrbf::Encode(save);
}

// Throws on bytes or dictionary texts that cannot be read, and does not return a partly decoded
// save. DataManager's TryDecode turns the exception into an empty result, upon which ReadSaveFile
// tries to set the file aside and Install returns false before writing anything.
SaveGame DecodeSave(std::string_view bytes) {
    auto save = Engine::Nrbf::Decode<SaveGame>(bytes);
    Complete(save);
    save.DeserializeDictionaries();
    // Here, so that a malformed text is found while the file can still be refused.
    if (save.inventory) save.inventory->DeserializeInventory();
    // The dictionaries now match their texts, so a caller can use the save without a further step.
    return save;
}

// Takes the dictionary texts as they stand, just as EncodeSave does, so changes that have not been
// serialized do not appear in the JSON.
Engine::Json SaveToJson(const SaveGame& save) {
    return Engine::Nrbf::ToJson(save);
}

}  // namespace ZurazUdez
