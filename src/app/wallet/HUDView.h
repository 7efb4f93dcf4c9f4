// The bar that shows the player's coins and gems.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/ui/Text.h"

namespace ZurazUdez {

class HUDView : public Component {
public:
    static void Describe(Schema<HUDView>& schema);

    void ReloadCurrencies();

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<Text> coinsText, hardCurrencyText;
};

}  // namespace ZurazUdez
