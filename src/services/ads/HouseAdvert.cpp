/*
 * Counts an advert's seconds in real time, fills its progress image, and signals its end or
 * dismissal through one signal.
 */
#include "services/ads/HouseAdvert.h"

namespace Services {

const Registered<HouseAdvert> registered;

void HouseAdvert::Describe(Schema<HouseAdvert>& schema) {
    schema.Required("posters", &HouseAdvert::posters)
        .Field("progress", &HouseAdvert::progress)
        .Field("seconds", &HouseAdvert::seconds)
        .Method("Dismiss", &HouseAdvert::Dismiss);
}

void HouseAdvert::ShowPoster(int turn) {
    const std::vector<SceneObject*>& all = posters->Children();
    // With 3 posters turn 4 shows index 1; without posters the loop never reaches the division.
    for (size_t i = 0; i < all.size(); ++i) all[i]->SetActive(i == turn % all.size());
}

void HouseAdvert::OnUpdate() {
    if (seconds <= 0) return;
    elapsed += Time::RealDelta();
    if (progress) progress->SetFillAmount(elapsed / seconds);
    if (elapsed >= seconds) ended(true);
}

}  // namespace Services
