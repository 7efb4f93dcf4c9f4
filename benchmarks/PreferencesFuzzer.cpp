// A coverage-guided fuzzer for the preferences reader. Whatever file it is given, the preferences must then take a
// change, write it, and read it back.
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Engine::TemporaryFolder folder;
    Engine::Log::SetThreshold(Engine::Log::Level::Error);
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directories(folder.Path());
    const auto file = folder.Path() / "preferences.json";
    std::ofstream(file, std::ios::binary) << std::string(data, data + size);

    constexpr std::string_view kKey = "written by the fuzzer";
    {
        Engine::Preferences preferences(file);
        preferences.SetString(kKey, "yes");
        preferences.SetInt("count", preferences.GetInt("count") + 1);
    }
    const Engine::Preferences reread(file);
    if (reread.GetString(kKey) != "yes") std::abort();
    return 0;
}
