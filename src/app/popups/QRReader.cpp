/*
 * Runs the camera and searches its picture in a routine that shares camTexture and actionDone with
 * the frame update. OnUpdate fetches new pictures, Decode has the current one read on each pass,
 * and ReadPicture shows the text it finds and hands a giveaway link to GoToGiveaway. StopQRReader
 * ends both by setting actionDone.
 */
#include "app/popups/QRReader.h"

#include "app/popups/GiveawayPopup.h"
#include "engine/render/Texture.h"
#include "services/Phone.h"
#include "services/camera/QrCode.h"

namespace ZurazUdez {
namespace {

const Registered<QRReader> registered;

constexpr float kSecondsBetweenPasses = 1;

}  // namespace

void QRReader::Describe(Schema<QRReader>& schema) {
    schema.Required("root", &QRReader::root)
        .Required("qrRawImage", &QRReader::qrRawImage)
        .Required("urlText", &QRReader::urlText)
        .Method("StartQRReader", &QRReader::StartQRReader)
        .Method("StopQRReader", &QRReader::StopQRReader)
        .Method("GoToGiveaway", &QRReader::GoToGiveaway)
        .Method("GoToUrl", &QRReader::GoToUrl);
}

void QRReader::StartQRReader() {
    root->SetActive(true);
    urlText->SetText("");
    // Clears the picture left from the last run, which the new search could otherwise read before
    // the camera delivers.
    ShowPicture(nullptr);
    Services::Phone().camera->Start();
    // A loop ended by actionDone alone may still be in its one-second wait. A quick restart would
    // set the flag back to false and leave two loops running.
    decoding.Stop();
    decoding = StartRoutine(Decode());
}

void QRReader::StopQRReader() {
    Services::Phone().camera->Stop();
    actionDone = true;
    root->SetActive(false);
}

void QRReader::GoToGiveaway() {
    GiveawayPopup::Instance()->TriggerGiveawayPopup();
    StopQRReader();
}

void QRReader::GoToUrl(const std::string& address) {
    Services::Phone().system->OpenUrl(address);
}

void QRReader::OnUpdate() {
    if (actionDone) return;
    if (auto picture = Services::Phone().camera->Picture(); picture != camTexture) ShowPicture(std::move(picture));
}

void QRReader::ShowPicture(std::shared_ptr<const Texture> picture) {
    camTexture = std::move(picture);
    qrRawImage->texture = camTexture;
    qrRawImage->Object().SetActive(camTexture != nullptr);
}

Routine QRReader::Decode() {
    Log::Debug("DECODING QR TEXT!");
    actionDone = false;
    while (!actionDone) {
        // A picture that makes the reader throw costs one pass; the loop goes on.
        try {
            if (camTexture) ReadPicture();
        } catch (const std::exception& error) {
            Log::Warning("{}", error.what());
        }
        co_await Seconds(kSecondsBetweenPasses);
    }
}

void QRReader::ReadPicture() {
    const std::optional<std::string> text = Services::ReadQrCode(camTexture->Pixels());
    if (!text) return;
    Log::Debug("DECODED QR TEXT: {}", *text);
    urlText->SetText(*text);
    if (GiveawayPopup::Instance()->IsGiveawayLink(*text)) GoToGiveaway();
}

}  // namespace ZurazUdez
