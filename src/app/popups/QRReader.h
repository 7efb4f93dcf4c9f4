// Shows the camera's picture and looks for a QR code in it once a second. The promotion's code opens the giveaway.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace ZurazUdez {

class QRReader : public Component {
public:
    static void Describe(Schema<QRReader>& schema);

    void StartQRReader();
    void StopQRReader();
    void GoToGiveaway();
    void GoToUrl(const std::string& address);

private:
    void OnUpdate() override;
    Routine Decode();
    void ReadPicture();
    void ShowPicture(std::shared_ptr<const Texture> picture);

    Ref<SceneObject> root;
    Ref<RawImage> qrRawImage;
    Ref<Text> urlText;

    std::shared_ptr<const Texture> camTexture;
    RoutineHandle decoding;
    bool actionDone = true;
};

}  // namespace ZurazUdez
