#pragma once

#include <utility>
#include <vector>

#include "boot/services/config/service_settings.h"
#include "matchview/players/section_records.h"
#include "runtime/bytes.h"

namespace Game {

constexpr const char* kTestSectionKey = "0123456789abcdef";

inline void UseTestSectionKey() { Settings().sectionKey = kTestSectionKey; }

/// As the model store keeps a file: exclusive-or'd with the test key, written out here so that a mistake in the
/// scrambler shows.
inline runtime::Bytes Scrambled(runtime::Bytes bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<std::uint8_t>(kTestSectionKey[i % 16]);
    return bytes;
}

template <class Record>
runtime::Bytes SectionFile(const std::vector<std::pair<std::int32_t, Record>>& entries) {
    std::vector<std::int32_t> keys;
    std::vector<Record> records;
    for (const auto& [key, record] : entries) {
        keys.push_back(key);
        records.push_back(record);
    }
    return SectionCodec::WriteFile<Record>(keys, records);
}

}  // namespace Game
