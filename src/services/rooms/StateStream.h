// The numbers that go with a networked object's pose: written by its owner 20 times a second, and read in the same
// order by every other client in each frame.
#pragma once

#include <span>
#include <vector>

#include "engine/Vocabulary.h"
#include "engine/math/Rotation.h"

namespace Services {

class StreamWriter {
public:
    explicit StreamWriter(std::vector<float>& values) : values(values) {}

    void Write(float value) { values.push_back(value); }
    void Write(Vec3 value) { values.insert(values.end(), {value.x, value.y, value.z}); }
    void Write(Quat value) { values.insert(values.end(), {value.x, value.y, value.z, value.w}); }

private:
    std::vector<float>& values;
};

// The moment shown lies between two of the owner's writings. The numbers are finite, and otherwise whatever a peer
// chose to send; past their end they read as zero.
class StreamReader {
public:
    StreamReader(std::span<const float> earlier, std::span<const float> later, float blend)
        : earlier(earlier), later(later.size() == earlier.size() ? later : earlier), blend(blend) {}

    bool IsAtEnd() const { return index >= earlier.size(); }

    // For what changes in steps.
    float Latest() { return IsAtEnd() ? 0 : earlier[index++]; }
    float Blended();
    Vec3 BlendedVector() { return {Blended(), Blended(), Blended()}; }
    Quat BlendedRotation();

private:
    std::span<const float> earlier, later;
    float blend;
    size_t index = 0;
};

// For components that share state. Those of an object and below it take their turns in the order of the tree.
class StreamSource {
public:
    virtual void WriteState(StreamWriter& stream) = 0;
    virtual void ReadState(StreamReader& stream) = 0;

protected:
    ~StreamSource() = default;
};

// The rotation nearest to a peer's x, y, z and w.
Quat RotationOf(std::span<const float, 4> parts);

}  // namespace Services
