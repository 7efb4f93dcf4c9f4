// The base of everything that owns OpenGL names. Meshes and textures may outlive the device that drew them; their
// names are then left to go with the context.
#pragma once

#include <GLES3/gl3.h>

#include <unordered_set>

#include "engine/render/GpuCopy.h"

namespace Engine::Gl {

class Image;

struct Context {
    // A rasteriser that runs on the processor, where every pixel counts.
    bool software = false;
    int maxTextureSize = 0;
    // The pictures uploaded to it: each adds itself, and takes itself out when it goes.
    mutable std::unordered_set<Image*> images;
};

class GpuObject : public GpuCopy::Resource {
public:
    explicit GpuObject(const std::shared_ptr<const Context>& context) : context(context) {}
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;

    bool IsAlive() const { return !context.expired(); }

protected:
    // Nothing once the context has gone.
    std::shared_ptr<const Context> LiveContext() const { return context.lock(); }

private:
    std::weak_ptr<const Context> context;
};

// The T in `copy`, made now if this device has none there yet.
template <class T, class... Args>
T& Resident(const GpuCopy& copy, const std::shared_ptr<const Context>& context, const Args&... args) {
    if (!copy.resource || !static_cast<const GpuObject&>(*copy.resource).IsAlive()) {
        copy.resource = std::make_unique<T>(context, args...);
    }
    return static_cast<T&>(*copy.resource);
}

}  // namespace Engine::Gl
