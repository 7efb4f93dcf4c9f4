// The desktop's camera: it sees the picture file that was last dropped on the window.
#pragma once

#include "services/camera/Camera.h"

namespace Services {

class DroppedPictureCamera : public CameraService {
public:
    void Start() override { isRunning = true; }
    void Stop() override;
    std::shared_ptr<const Engine::Texture> Picture() override;

private:
    bool isRunning = false;
    std::shared_ptr<const Engine::Texture> picture;
};

}  // namespace Services
