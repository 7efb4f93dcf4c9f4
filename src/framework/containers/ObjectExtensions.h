// A record as bytes and back, for any record that declares its stored form (see engine/storage/nrbf/Records.h).
#pragma once

#include "engine/storage/nrbf/Records.h"

namespace Framework::inline Extensions::ObjectExtensions {

template <class Record>
std::optional<std::string> ObjectToByteArray(const Record* object) {
    if (!object) return std::nullopt;
    return Engine::Nrbf::Encode(*object);
}

// Throws Engine::Nrbf::FormatError.
template <class Record>
Record ByteArrayToObject(std::string_view bytes) {
    return Engine::Nrbf::Decode<Record>(bytes);
}

}  // namespace Framework::inline Extensions::ObjectExtensions
