// The one popup through which every part of the game tells the player that something failed.
#pragma once

#include "app/wallet/Reward.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/patterns/MonoSingleton.h"

namespace ZurazUdez {

class StoreView;

class ErrorManager : public MonoSingleton<ErrorManager> {
public:
    static void Describe(Schema<ErrorManager>& schema);

    // The text is already localised. With `back`, closing the popup also leaves the screen below it.
    void TriggerError(const std::string& error, bool back);
    // After TriggerError: makes the okay button open the shop for that currency.
    void SendToStore(CurrencyType currency);
    void CloseLoad();

    bool IsOpen() const { return root->IsActive(); }

private:
    void OpenStore(CurrencyType currency);

    Ref<SceneObject> root;
    Ref<Text> errorDescription;
    Ref<Button> okayButton;
    // Only the main menu has one.
    Ref<StoreView> storeView;
    bool shouldbackstack = false;
};

}  // namespace ZurazUdez
