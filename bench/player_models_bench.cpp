#include <cstring>

#include "boot/services/config/service_settings.h"
#include "matchview/players/section_parser.h"
#include "support/figure.h"

namespace {
using namespace Game;

/// A scrambled section file of `count` records, as the store keeps it.
template <class Record>
runtime::Bytes Scrambled(std::size_t count, Record record) {
    std::vector<std::int32_t> keys(count);
    std::vector<Record> records(count, record);
    for (std::size_t i = 0; i < count; ++i) keys[i] = static_cast<std::int32_t>(i);
    auto bytes = SectionCodec::WriteFile<Record>(keys, records);
    const auto& key = Settings().sectionKey;
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<std::uint8_t>(key[i % key.size()]);
    return bytes;
}

/// Unscrambling and reading one mesh's files beside copying their bytes once.
bench::Measurement MeshFiles(std::size_t vertices) {
    Settings().sectionKey = "0123456789abcdef";
    DreyJsonParse::InitFileParseData();
    const auto vertexFile = Scrambled(vertices, VertexBufferJsonData{.position_0 = 1, .uv2_1 = 0.5F});
    const auto indexFile = Scrambled(vertices * 6, IndexBufferJsonData{.Index = 7});
    runtime::Bytes copy(vertexFile.size() + indexFile.size());
    const auto ours = [&] {
        bench::DoNotOptimize(DreyJsonParse::DealByteToDic("vertex_buffer_0", &vertexFile, "bench"));
        bench::DoNotOptimize(DreyJsonParse::DealByteToDic("index_buffer_0", &indexFile, "bench"));
    };
    const auto baseline = [&] {
        std::memcpy(copy.data(), vertexFile.data(), vertexFile.size());
        std::memcpy(copy.data() + vertexFile.size(), indexFile.data(), indexFile.size());
        bench::DoNotOptimize(copy.data());
    };
    return bench::Race(ours, baseline);
}

// About 2.3 to 2.9 on a quiet machine, above 3 under load. Of our time, some 40% is unscrambling, bound by reading the
// files from memory; a quarter is clearing each block of the arrays as they grow, a quarter splitting the entries into
// keys and records, and under a tenth checking the keys' order. The baseline is the processor's own string copy.
// Splitting straight from the scrambled bytes, a word or a byte at a time, and splitting into the cache and appending
// whole, were each slower or no faster.
const bench::Figure kMesh("matchview: read 10,000 vertices and 60,000 indices / memcpy of their files", 3.0,
                          [] { return MeshFiles(10'000); });
const bench::Figure kLargerMesh("matchview: read 40,000 vertices and 240,000 indices / memcpy of their files", 3.0,
                                [] { return MeshFiles(40'000); });

}  // namespace
