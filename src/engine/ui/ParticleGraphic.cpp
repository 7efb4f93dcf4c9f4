// Shows the particle system beside it on the canvas, in its place among the elements, instead of to the cameras.
// The system's lengths are canvas units, seen along +z.
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/drawing/Brush.h"

namespace Engine {
namespace {

class ParticleGraphic : public Graphic {
public:
    ParticleGraphic() { raycastTarget = false; }

    void OnCreate() override {
        Graphic::OnCreate();
        system = &RequireComponent<ParticleSystem>();
        system->localSpace = true;
        system->drawDistance = -kInfinity;
    }

    bool StaysInArea() const override { return false; }

    void Paint(Brush& brush, const Look& look) override {
        if (!system->sprite) return;
        const Sprite& sprite = *system->sprite;
        system->ForEachParticle([&](const Particle& particle) {
            const Color color = particle.color * look.color;
            Vec2 size(particle.size);
            if (system->facing == ParticleFacing::Tumbling) size.x *= particle.TumbledWidth();
            const Quat turn = AngleAxis(particle.rotation, kForward);
            DrawVertex corners[] = {{.uv{0, 0}}, {.uv{1, 0}}, {.uv{1, 1}}, {.uv{0, 1}}};
            for (DrawVertex& corner : corners) {
                const Vec3 offset((corner.uv - 0.5f) * size * Vec2(1, -1), 0);
                corner = {particle.position + turn * offset, sprite.uv.min + corner.uv * sprite.uv.Size(),
                          color.WithAlpha(color.a * brush.opacity).ToBytes()};
            }
            brush.DrawPolygon(sprite.texture.get(), corners);
        });
    }

private:
    Ref<ParticleSystem> system;
};

const Registered<ParticleGraphic> registered;

}  // namespace
}  // namespace Engine
