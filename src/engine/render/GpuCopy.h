// The graphics card's copy of a mesh or a texture. The backend makes it when the original is first drawn, and it goes
// with the original, so a run that draws nothing never touches the card.
#pragma once

#include <memory>

namespace Engine {

class GpuCopy {
public:
    struct Resource {
        virtual ~Resource() = default;
    };

    GpuCopy() = default;
    // A copied original is free to change, so it gets a copy of its own.
    GpuCopy(const GpuCopy&) {}
    GpuCopy& operator=(const GpuCopy&) {
        resource.reset();
        return *this;
    }

    mutable std::unique_ptr<Resource> resource;
};

}  // namespace Engine
