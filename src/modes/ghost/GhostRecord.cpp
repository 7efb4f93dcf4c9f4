/*
 * Turns ghost files into records and back. Read takes a file through a size check, the decoder and
 * Validate, and a FormatError from either of the last two ends in a warning, the file set aside
 * and no record. Write encodes the whole record and replaces the file atomically.
 */
#include "modes/ghost/GhostRecord.h"

#include "collection/cards/TeamPart.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/nrbf/Records.h"

namespace ZurazUdez {

// Class names, member names and their order are the file format.

static void DescribeStored(Nrbf::Layout<GhostStep>& layout) {
    layout.Named("GhostStep")
        .Field("timeStamp", &GhostStep::timeStamp)
        .Field("PositionStamp", &GhostStep::PositionStamp)
        .Field("RotationStamp", &GhostStep::RotationStamp);
}

static void DescribeStored(Nrbf::Layout<GhostRecord>& layout) {
    layout.Named("GhostRecord")
        .Field("timeRecord", &GhostRecord::timeRecord)
        .Field("timeStamp", &GhostRecord::timeStamp)
        .Field("steps", &GhostRecord::steps)
        .Field("kart", &GhostRecord::kart)
        .Field("character", &GhostRecord::character)
        .Field("tires", &GhostRecord::tires)
        .Field("avatarSkin", &GhostRecord::avatarSkin);
}

namespace {

bool IsInRoster(CardType kind, int index) {
    // With 5 parts the places 0 to 4 pass and 5 does not. The signed size keeps the comparison
    // with an int free of conversions.
    return index >= 0 && index < std::ssize(TeamPart::All(kind));
}

void Validate(const GhostRecord& record) {
    // A time that no run can beat would keep its file for good.
    if (record.timeRecord <= 0) throw Nrbf::FormatError("the time is not positive");
    if (!IsInRoster(CardType::Character, record.character) || !IsInRoster(CardType::Kart, record.kart) ||
        !IsInRoster(CardType::Tires, record.tires)) {
        throw Nrbf::FormatError("the team is not of the roster");
    }
}

}  // namespace

std::optional<GhostRecord> GhostRecord::Read(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file is an ordinary case, so it is neither logged nor set aside. With the error
    // code, a failed check counts as missing instead of throwing.
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    // Checked before reading, so that an oversized file is never loaded into memory.
    const bool fits = std::filesystem::file_size(file, error) <= Nrbf::kMaxBytes;
    try {
        return Decode(fits ? ReadFile(file).value_or("") : "");
    } catch (const Nrbf::FormatError& failure) {
        Log::Warning("The ghost {} cannot be used: {}", file.filename().string(), failure.what());
    }
    SetFileAside(file);
    return std::nullopt;
}

GhostRecord GhostRecord::Decode(std::string_view bytes) {
    auto record = Nrbf::Decode<GhostRecord>(bytes);
    // GhostKart looks up the team by these places, so they are checked before a record leaves this
    // method.
    Validate(record);
    return record;
}

bool GhostRecord::Write(const std::filesystem::path& file) const {
    return WriteFileAtomically(file, Nrbf::Encode(*this));
}

}  // namespace ZurazUdez
