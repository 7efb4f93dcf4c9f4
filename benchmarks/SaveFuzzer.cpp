// A coverage-guided fuzzer for the save's decoder, from the graph reader up to the dictionaries in its texts. Whatever
// decodes must encode to a save that decodes to the same values. Memory and time per input are bounded by the run's
// options (-rss_limit_mb, -malloc_limit_mb, -timeout), which a huge allocation or a hang trips.
#include <cstdlib>

#include "app/save/SaveFormat.h"
#include "app/save/SaveGame.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::Log::SetThreshold(Engine::Log::Level::Error);
    const std::string bytes(data, data + size);
    ZurazUdez::SaveGame save;
    try {
        save = ZurazUdez::DecodeSave(bytes);
    } catch (const std::exception&) {
        return 0;
    }
    const Engine::Json values = ZurazUdez::SaveToJson(save);
    if (ZurazUdez::SaveToJson(ZurazUdez::DecodeSave(ZurazUdez::EncodeSave(save))) != values) std::abort();
    return 0;
}
