/*
 * Reads blended numbers and rotations from two samples, giving defaults where the numbers run out.
 */
#include "services/rooms/StateStream.h"

namespace Services {

Quat RotationOf(std::span<const float, 4> parts) {
    constexpr float kShortest = 0.01f;
    // Quat takes w first. Four numbers near zero have no direction to normalize, so they give the
    // default rotation.
    const Quat rotation(parts[3], parts[0], parts[1], parts[2]);
    return glm::length(rotation) < kShortest ? Quat() : glm::normalize(rotation);
}

float StreamReader::Blended() {
    if (IsAtEnd()) return 0;
    const size_t at = index++;
    return Lerp(earlier[at], later[at], blend);
}

Quat StreamReader::BlendedRotation() {
    const size_t at = std::exchange(index, index + 4);
    if (index > earlier.size()) return {};
    return Lerp(RotationOf(earlier.subspan(at).first<4>()), RotationOf(later.subspan(at).first<4>()), blend);
}

}  // namespace Services
