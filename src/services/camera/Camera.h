// The device's default camera.
#pragma once

#include <memory>

namespace Engine {
class Texture;
}

namespace Services {

class CameraService {
public:
    virtual ~CameraService() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    // What it sees now; null while it sees nothing. Ask in every frame while it runs.
    virtual std::shared_ptr<const Engine::Texture> Picture() = 0;
};

}  // namespace Services
