// The window that asks before a pack is bought. One question gets one answer, however often its buttons are pressed.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/shop/PackSeller.h"

namespace ZurazUdez {

class PurchaseConfirmation : public Component {
public:
    static void Describe(Schema<PurchaseConfirmation>& schema);

    void ShowConfirmationWindow(std::string_view text, PackSeller& card);
    void Confirm();
    void Cancel();

private:
    PackSeller* Close();

    Ref<Text> confirmText;
    Ref<Image> picture;
    Ref<PackSeller> asker;
};

}  // namespace ZurazUdez
