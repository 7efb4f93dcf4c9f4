// The fixture for tests on the real engine: a fresh run in a temporary data folder, with a seeded generator.
// A test fails when it logs an error that it did not expect.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/WallClock.h"
#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"

class EngineTest : public testing::Test {
protected:
    EngineTest() {
        Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view line) {
            (level == Engine::Log::Level::Error ? errors : logLines).emplace_back(line);
        });
        Engine::Random() = Engine::RandomGenerator(1);
        Restart();
    }

    ~EngineTest() override {
        runtime.reset();
        Engine::Log::SetSink({});
        Engine::WallClock::FollowSystem();
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    // Quits, and starts again on the same data folder.
    void Restart() {
        runtime.reset();
        runtime.emplace(dataFolder.Path());
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) runtime->RunFrame();
    }

    // Unscaled.
    void RunSeconds(float seconds) { RunFrames(Engine::CeilToInt(seconds * Engine::Time::kFramesPerSecond - 1e-3f)); }

    template <class Condition>
    [[nodiscard]] bool RunUntil(Condition condition, float maxSeconds = 30) {
        for (int i = 0; i < maxSeconds * Engine::Time::kFramesPerSecond && !condition(); ++i) RunFrames(1);
        return condition();
    }

    // A template written in place, and a live copy of one.
    Engine::SceneObject& MakeTemplate(std::string yaml, std::string name = {}) {
        if (name.empty()) name = fmt::format("Fixture {}", ++fixtureCount);
        Engine::Resources::Provide(name + std::string(Engine::kTemplateExtension), std::move(yaml));
        return Engine::Resources::Template(name);
    }
    Engine::SceneObject& Build(std::string yaml) { return Engine::Instantiate(MakeTemplate(std::move(yaml))); }

    // A component on a new object.
    template <class T>
    T& Add(std::string name = "Object") {
        return Engine::SceneObject::Create(std::move(name)).AddComponent<T>();
    }

    // The errors logged so far, which thereby count as expected.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    Engine::TemporaryFolder dataFolder;
    std::vector<std::string> logLines;
    std::optional<Engine::Runtime> runtime;

private:
    std::vector<std::string> errors;
    int fixtureCount = 0;
};
