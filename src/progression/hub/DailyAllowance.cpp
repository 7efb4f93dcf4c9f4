// Shows a once-a-day offer only while its preference does not say that today's has been taken. The calendar opens the
// allowances again some time after the menu has started, so it keeps looking.
#include "engine/scene/Component.h"
#include "engine/storage/Prefs.h"

namespace ZurazUdez {

class DailyAllowance : public Component {
public:
    static void Describe(Schema<DailyAllowance>& schema) {
        schema.Required("takenKey", &DailyAllowance::takenKey).Method("Check", &DailyAllowance::Check);
    }

private:
    static constexpr float kCheckSeconds = 1;

    void OnStart() override { CallRepeating("Check", 0, kCheckSeconds); }

    void Check() {
        const bool isTaken = Prefs().GetString(takenKey) == "true";
        if (std::exchange(wasTaken, isTaken) != isTaken) Object().SetActive(!isTaken);
    }

    std::string takenKey;
    bool wasTaken = false;
};

const Registered<DailyAllowance> registered;

}  // namespace ZurazUdez
