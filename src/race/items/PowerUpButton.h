// The button with which the player uses an item. It is also a slot machine: a broken barrel sets a strip of icons
// scrolling behind its window, and the one on which that stops becomes the held item.
#pragma once

#include "race/items/PowerupBase.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace ZurazUdez {

class PowerUpButton final : public Component {
public:
    static void Describe(Schema<PowerUpButton>& schema);
    // Empty in a scene that has none.
    static Ref<PowerUpButton> Current() { return Shared<Ref<PowerUpButton>>(); }
    // For the item key: a press, if there is a button and it can be pressed.
    static void PressIfArmed();

    bool IsSpinning() const { return isSpinning; }

    void UsePowerup();
    void SpinFor(BaseKart& kart);
    // To that position of the kart's available items.
    void SpinForSpecificItem(BaseKart& kart, size_t position);
    void UpdateIconAndCounter(BaseKart& kart);
    void LoadPowerupIcons();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    template <class Action>
    void ForEachListener(Action action);

    void OnPlayerSet(BaseKart* kart);
    void OnPlayerHitBarrel(BaseKart* kart);
    void OnPlayerHitRedBarrel(BaseKart* kart);
    void Reset();

    bool CanSpinFor(BaseKart& kart) const;
    Routine Spin(Ref<BaseKart> kart, Ref<PowerupBase> prize, int cell);
    // Cell -1 is the empty window.
    void ScrollTo(float cell);
    // Hidden for 0.
    void ShowCounter(int count);

    Ref<SceneObject> powerupIconPrefab, iconsRoot;
    Ref<RectTransform> iconsRectTransform;
    float spinDuration = 2;
    // How often the strip repeats the player's items.
    int loops = 2;
    // The window, as high as one cell.
    Ref<Image> mask;
    Ref<Text> counterLabel;
    std::shared_ptr<AudioClip> spinningSfx, itemSelectedSfx;
    // In developer mode, every ordinary spin gives that item.
    bool testItem = false;
    EPowerUps powerupToTest{};

    Ref<Button> buttonComponent;
    Ref<BaseKart> player;
    int iconHeight = 0;
    bool isSpinning = false;
    RoutineHandle spin;
};

}  // namespace ZurazUdez
