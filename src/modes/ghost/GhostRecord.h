// A recorded time trial, as a ghost file holds it: the time, the team, and the kart's pose at every tenth physics step.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vocabulary.h"
#include "engine/core/DateTime.h"
#include "engine/storage/nrbf/NullableString.h"
#include "framework/containers/SerializablePose.h"

namespace ZurazUdez {

struct GhostStep {
    // Physics steps from one sample to the next.
    static constexpr int kInterval = 10;

    // Milliseconds. It is stored, but the replay goes by physics steps.
    float timeStamp = 0;
    SerializableVector3 PositionStamp;
    SerializableQuaternion RotationStamp;
};

struct GhostRecord {
    // Slower than any run.
    static constexpr int kNoRecord = 999'999;

    // Nothing when the file is missing, or is not a sound record of a team that the roster has. Such a file is set
    // aside, as a damaged save is, so that the next record does not write over it.
    static std::optional<GhostRecord> Read(const std::filesystem::path& file);
    // Throws Nrbf::FormatError unless the bytes are a sound record of a team that the roster has.
    static GhostRecord Decode(std::string_view bytes);
    // A failure is logged and leaves the old file.
    bool Write(const std::filesystem::path& file) const;

    float Seconds() const { return static_cast<float>(timeRecord) / 1000; }

    // Milliseconds.
    int timeRecord = kNoRecord;
    DateTime timeStamp;
    std::vector<GhostStep> steps;
    // Places in the roster's lists.
    int kart = 0, character = 0, tires = 0;
    NullableString avatarSkin;
};

}  // namespace ZurazUdez
