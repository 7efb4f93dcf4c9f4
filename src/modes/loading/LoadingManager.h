// A loading overlay, which any scene can carry. The plain one answers the event LoadingScreen; the full one, with the
// logo and two waving racers, answers LoadingSection.
#pragma once

#include "engine/ui/Image.h"

namespace Engine {
class Animator;
class RawImage;
class Text;
}  // namespace Engine

namespace Framework::inline UI {
class BackgroundParallax;
}

namespace ZurazUdez {

class AvatarRenderer;

enum class ELoadingMode { Internal, Section };

class LoadingManager : public Component {
public:
    // It listens before anyone raises, and after the preview stage is made.
    static constexpr int kOrder = -80;

    static void Describe(Schema<LoadingManager>& schema);

    void TogglePimboRender(bool isShown);
    void ToggleLoadingScreen(bool isShown);
    bool IsSectionShown() const { return container && container->IsActiveSelf(); }

    // The bar, which only the loading scene shows.
    Ref<SceneObject> loadingProgress;
    Ref<Image> progress;
    bool isActive = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    template <class Action>
    void WithListener(Action action);
    Routine ChangingText();
    void TriggerHello();

    ELoadingMode loadingMode = ELoadingMode::Internal;
    // In a track scene, where the preview stage is switched on and off with the overlay.
    bool isGameplayScene = false;
    // Seconds from one dot to the next.
    float timerText = 0.3f;
    Ref<RawImage> background;
    Ref<BackgroundParallax> parallaxBehaviour;
    Ref<SceneObject> container;
    Ref<Text> loadingText;
    // Its own scene's: while the loading scene lies over the menu there are two.
    Ref<AvatarRenderer> avatarRenderer;
    Ref<RawImage> pimboRawImage;
    Ref<Image> logoPimbo, wifiIMG;
    std::shared_ptr<const Sprite> logoES, logoPT;
    std::array<Ref<Animator>, 2> zurazUdezAnimators;
};

}  // namespace ZurazUdez
