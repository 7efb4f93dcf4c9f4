// Keeps the home screen's likeness of the player up to date: the name, the portrait, and the team on its podium.
#include "app/save/DataManager.h"
#include "collection/preview/TeamFigure.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/hub/LevelManager.h"
#include "race/data/TeamComponents.h"

namespace ZurazUdez {

class HomeView : public Component {
public:
    static void Describe(Schema<HomeView>& schema) {
        schema.Required("playerName", &HomeView::playerName)
            .Required("portrait", &HomeView::portrait)
            .Required("figure", &HomeView::figure);
    }

private:
    void OnStart() override {
        LevelManager::Instance()->looksChanged.Add(this, &HomeView::ShowTeam);
        ShowTeam();
    }

    // The name changes in several places, none of which announces it.
    void OnUpdate() override {
        const std::string& name = DataManager::LocalData().displayName;
        if (playerName->GetText() != name) playerName->SetText(name);
    }

    void ShowTeam() {
        figure->Refresh();
        // A picture from the social network stays.
        if (portrait->GetSprite() != driverIcon) return;
        driverIcon = TeamComponents::Instance()
                         ->Equipped(LevelManager::Instance()->GetPlayerTeam(), CardType::Character)
                         ->characterIcon;
        portrait->SetSprite(driverIcon);
    }

    Ref<Text> playerName;
    Ref<Image> portrait;
    Ref<TeamFigure> figure;
    std::shared_ptr<const Sprite> driverIcon;
};

const Registered<HomeView> registered;

}  // namespace ZurazUdez
