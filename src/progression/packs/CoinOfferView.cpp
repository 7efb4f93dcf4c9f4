// A view whose button clears the timers of the free card packs.
#include "engine/ui/Canvas.h"
#include "progression/packs/TimeManager.h"

namespace ZurazUdez {

class CoinOfferView : public Component {
public:
    static void Describe(Schema<CoinOfferView>& schema) {
        schema.Method("RefillForCoins", &CoinOfferView::RefillForCoins);
    }

private:
    void RefillForCoins() {
        RequireComponent<Canvas>().SetEnabled(false);
        TimeManager::Instance()->CancelRechargingTime();
    }
};

const Registered<CoinOfferView> registered;

}  // namespace ZurazUdez
