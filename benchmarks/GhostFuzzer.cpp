// A coverage-guided fuzzer for the ghost reader, from the graph reader up to the checks of the record. Whatever it
// accepts must write a file that reads back, and writes again, to the same bytes.
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "modes/ghost/GhostRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Engine::TemporaryFolder folder;
    Engine::Log::SetThreshold(Engine::Log::Level::Error);
    // A file that cannot be read may be set aside beside itself.
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directories(folder.Path());
    const auto input = folder.Path() / "input.ghst", copy = folder.Path() / "copy.ghst";
    std::ofstream(input, std::ios::binary) << std::string(data, data + size);

    const std::optional<ZurazUdez::GhostRecord> record = ZurazUdez::GhostRecord::Read(input);
    if (!record) return 0;
    if (!record->Write(copy)) std::abort();
    const std::optional<std::string> written = Engine::ReadFile(copy);
    const std::optional<ZurazUdez::GhostRecord> again = ZurazUdez::GhostRecord::Read(copy);
    if (!written || !again || !again->Write(copy) || Engine::ReadFile(copy) != written) std::abort();
    return 0;
}
