#include "matchview/players/section_parser.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <unordered_set>

#include "boot/services/encrypt/encrypt_tools.h"
#include "core/utility/log.h"
#include "runtime/errors.h"
#include "runtime/text.h"

namespace Game {
namespace {

std::string ReadText(runtime::ByteReader& reader) {
    const auto raw = reader.ReadPrefixedText();
    if (std::ranges::all_of(raw, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return std::string(raw);
    std::string text;
    text.reserve(raw.size());
    for (std::size_t position = 0; position < raw.size();)
        runtime::AppendCodePoint(text, runtime::NextCodePoint(raw, position));
    return text;
}

template <class Field>
void ReadField(runtime::ByteReader& reader, Field& field) {
    if constexpr (std::is_same_v<Field, std::string>) {
        field = ReadText(reader);
    } else {
        field = reader.Read<Field>();
    }
}

template <class Field>
void WriteField(runtime::ByteWriter& writer, const Field& field) {
    if constexpr (std::is_same_v<Field, std::string>) {
        writer.WritePrefixedText(field);
    } else {
        writer.Write(field);
    }
}

/// Whether every field of a kind has a size of its own, so that all its entries take the same number of bytes.
template <class Record>
constexpr bool kFixedSize = [] {
    if constexpr (std::is_same_v<Record, VertexBufferJsonData>) {
        return true;
    } else {
        return std::apply(
            [](auto... fields) {
                return (... &&
                        !std::is_same_v<std::remove_cvref_t<decltype(std::declval<Record>().*fields)>, std::string>);
            },
            Record::Fields);
    }
}();

/// The smallest number of bytes that one entry of a kind takes, so that a count can be checked before anything is
/// allocated for it; the exact number for a kind of fixed size.
template <class Record>
constexpr std::size_t SmallestEntry() {
    if constexpr (std::is_same_v<Record, VertexBufferJsonData>) {
        return sizeof(std::int32_t) + sizeof(VertexBufferJsonData);
    } else {
        return std::apply(
            [](auto... fields) {
                return (sizeof(std::int32_t) + ... + [](auto field) {
                    using Field = std::remove_cvref_t<decltype(std::declval<Record>().*field)>;
                    return std::is_same_v<Field, std::string> ? std::size_t{1} : sizeof(Field);
                }(fields));
            },
            Record::Fields);
    }
}

/// Copies one record of fixed size from the bytes of its entry, which follow the key.
template <class Record>
void CopyRecord(const std::uint8_t* from, Record& record) {
    if constexpr (std::is_same_v<Record, VertexBufferJsonData>) {
        std::memcpy(static_cast<void*>(&record), from, sizeof record);
    } else {
        std::apply(
            [&](auto... fields) {
                std::size_t offset = 0;
                ((std::memcpy(&(record.*fields), from + offset, sizeof(record.*fields)),
                  offset += sizeof(record.*fields)),
                 ...);
            },
            Record::Fields);
    }
}

using OneRecord = SectionRecord (*)(runtime::ByteReader&);
using WholeFile = std::shared_ptr<SectionMap> (*)(runtime::ByteReader&, std::size_t count, bool scrambled);

template <class Record>
SectionRecord ReadOne(runtime::ByteReader& reader) {
    return SectionCodec::Deserialize<Record>(reader);
}

/// Copies `kCount` entries of a fixed size apart into their keys and their records. With a count known here and
/// arrays that share nothing, the compiler can do it with vector instructions.
template <class Record, std::size_t kCount>
void Split(const std::uint8_t* __restrict entries, std::int32_t* __restrict keys, Record* __restrict records) {
    constexpr auto kEntry = SmallestEntry<Record>();
    for (std::size_t i = 0; i < kCount; ++i) {
        std::memcpy(&keys[i], entries + i * kEntry, sizeof(std::int32_t));
        CopyRecord(entries + i * kEntry + sizeof(std::int32_t), records[i]);
    }
}

/// Whether each of `kCount` keys is greater than the one before it. A count known here makes vector code of it.
template <std::size_t kCount>
bool AscendingRun(const std::int32_t* keys) {
    int fallen = 0;
    for (std::size_t i = 1; i < kCount; ++i) fallen |= static_cast<int>(keys[i] <= keys[i - 1]);
    return fallen == 0;
}

bool Ascending(std::span<const std::int32_t> keys) {
    // 256 comparisons, a whole number of vectors; the runs overlap by one key, so that every pair is compared.
    constexpr std::size_t kRun = 257;
    std::size_t i = 0;
    for (; i + kRun <= keys.size(); i += kRun - 1) {
        if (!AscendingRun<kRun>(&keys[i])) return false;
    }
    return std::ranges::adjacent_find(keys.subspan(i), std::greater_equal()) == keys.subspan(i).end();
}

/// Copies a run of fixed-size entries, checked as a whole, into the two arrays. Scrambled ones are unscrambled a block
/// at a time on the way, so that a mesh's bytes are not copied whole once more before they are read.
template <class Record>
void CopyEntries(runtime::ByteReader& reader, std::size_t count, bool scrambled, std::vector<std::int32_t>& keys,
                 std::vector<Record>& records) {
    constexpr auto kEntry = SmallestEntry<Record>();
    // About a page, in a whole number of four-lane vectors.
    constexpr std::size_t kBlock = 4096 / kEntry / 4 * 4;
    std::array<std::uint8_t, kBlock * kEntry> plain{};
    const auto offset = reader.Position();
    const auto run = reader.ReadBytes(count * kEntry);
    for (std::size_t done = 0; done < count;) {
        const auto end = std::min(count, done + kBlock);
        auto block = run.subspan(done * kEntry, (end - done) * kEntry);
        if (scrambled) {
            if (!EncryptTools::XorAt(block, offset + done * kEntry, plain))
                throw runtime::FormatError("There is no section key.");
            block = {plain.data(), block.size()};
        }
        // A block at a time, so that the zeros of each resize are still in the cache when the entries replace them.
        keys.resize(end);
        records.resize(end);
        if (end - done == kBlock) {
            Split<Record, kBlock>(block.data(), &keys[done], &records[done]);
        } else {
            for (std::size_t i = 0; i < end - done; ++i)
                Split<Record, 1>(block.data() + i * kEntry, &keys[done + i], &records[done + i]);
        }
        done = end;
    }
}

/// Reads the entries that follow the count. Only a kind of fixed size is read from bytes that are still scrambled.
template <class Record>
std::shared_ptr<SectionMap> ReadFile(runtime::ByteReader& reader, std::size_t claimed, bool scrambled) {
    const auto count = reader.CheckCount(claimed, SmallestEntry<Record>());
    std::vector<std::int32_t> keys;
    std::vector<Record> records;
    if constexpr (kFixedSize<Record>) {
        // Meshes come as tens of thousands of these.
        keys.reserve(count);
        records.reserve(count);
        CopyEntries(reader, count, scrambled, keys, records);
    } else {
        if (scrambled) throw runtime::FormatError("Records of this kind are read from plain bytes only.");
        keys.resize(count);
        records.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            keys[i] = reader.Read<std::int32_t>();
            records[i] = SectionCodec::Deserialize<Record>(reader);
        }
    }
    // Files number their records in order; only one that does not needs a search for repeated keys.
    if (!Ascending(keys)) {
        std::unordered_set<std::int32_t> seen(keys.begin(), keys.end());
        if (seen.size() != keys.size()) throw runtime::FormatError("A key comes twice.");
    }
    return std::make_shared<SectionMap>(std::move(keys), std::move(records));
}

struct Reader {
    OneRecord one;
    WholeFile whole;
    bool fixedSize;
};

template <std::size_t... Kinds>
constexpr auto MakeReaders(std::index_sequence<Kinds...>) {
    return std::array<Reader, sizeof...(Kinds)>{
        Reader{&ReadOne<std::variant_alternative_t<Kinds, SectionRecord>>,
               &ReadFile<std::variant_alternative_t<Kinds, SectionRecord>>,
               kFixedSize<std::variant_alternative_t<Kinds, SectionRecord>>}...};
}

constexpr std::size_t kKindCount = std::size(DreyJsonParse::kSectionNames);
static_assert(std::variant_size_v<SectionRecord> == kKindCount, "One record kind for each section name.");

/// The registry: the readers beside the names, in the same order. Filled once, then only read.
struct Registry {
    std::mutex fill;
    std::atomic<bool> filled = false;
    std::array<Reader, kKindCount> DreyFileParseValue{};
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

const Reader* ReaderFor(std::string_view fileName) {
    auto& registry = TheRegistry();
    if (!registry.filled.load(std::memory_order_acquire)) return nullptr;
    const auto kind = DreyJsonParse::KindOf(fileName);
    return kind ? &registry.DreyFileParseValue[*kind] : nullptr;
}

std::shared_ptr<SectionMap> Parse(const Reader& kind, runtime::ByteView bytes, bool scrambled,
                                  std::string_view fullName) {
    if (bytes.empty()) return nullptr;
    try {
        runtime::ByteReader reader(bytes);
        std::int32_t count = 0;
        const auto countBytes = reader.ReadBytes(sizeof count);
        if (scrambled) {
            std::array<std::uint8_t, sizeof count> plain{};
            if (!EncryptTools::XorAt(countBytes, 0, plain)) return nullptr;
            std::memcpy(&count, plain.data(), sizeof count);
        } else {
            std::memcpy(&count, countBytes.data(), sizeof count);
        }
        return kind.whole(reader, count > 0 ? static_cast<std::size_t>(count) : 0, scrambled);
    } catch (const runtime::FormatError& error) {
        Zorn::Core::Utility::Log::PrintWarning("The section file {0} cannot be read: {1}", fullName, error.what());
        return nullptr;
    }
}

}  // namespace

template <class Record>
Record SectionCodec::Deserialize(runtime::ByteReader& reader) {
    Record record;
    if constexpr (std::is_same_v<Record, VertexBufferJsonData>) {
        std::memcpy(static_cast<void*>(&record), reader.ReadBytes(sizeof record).data(), sizeof record);
    } else {
        std::apply([&](auto... fields) { (ReadField(reader, record.*fields), ...); }, Record::Fields);
    }
    return record;
}

template <class Record>
runtime::ByteWriter& SectionCodec::Serialize(const Record& record, runtime::ByteWriter& writer) {
    if constexpr (std::is_same_v<Record, VertexBufferJsonData>) {
        writer.WriteBytes({reinterpret_cast<const std::uint8_t*>(&record), sizeof record});
    } else {
        std::apply([&](auto... fields) { (WriteField(writer, record.*fields), ...); }, Record::Fields);
    }
    return writer;
}

#define ZORN_SECTION_CODEC(Record)                                           \
    template Record SectionCodec::Deserialize<Record>(runtime::ByteReader&); \
    template runtime::ByteWriter& SectionCodec::Serialize<Record>(const Record&, runtime::ByteWriter&);
ZORN_SECTION_CODEC(AllTypeJsonData)
ZORN_SECTION_CODEC(StringTableJsonData)
ZORN_SECTION_CODEC(IndexBufferJsonData)
ZORN_SECTION_CODEC(VertexBufferJsonData)
ZORN_SECTION_CODEC(BoneRemapJsonData)
ZORN_SECTION_CODEC(IndexBatchJsonData)
ZORN_SECTION_CODEC(EdgeMeshJsonData)
ZORN_SECTION_CODEC(VertexFormatJsonData)
ZORN_SECTION_CODEC(SimpleMeshJsonData)
ZORN_SECTION_CODEC(AnimationSkinJsonData)
ZORN_SECTION_CODEC(TextureBatchJsonData)
ZORN_SECTION_CODEC(TextureJsonData)
ZORN_SECTION_CODEC(HotspotJsonData)
ZORN_SECTION_CODEC(MaterialJsonData)
ZORN_SECTION_CODEC(SceneLayerJsonData)
ZORN_SECTION_CODEC(LocatorJsonData)
ZORN_SECTION_CODEC(SceneInstanceJsonData)
ZORN_SECTION_CODEC(CollisiontrimeshJsonData)
#undef ZORN_SECTION_CODEC

void DreyJsonParse::InitFileParseData() {
    auto& registry = TheRegistry();
    const std::scoped_lock lock(registry.fill);
    if (registry.filled.load(std::memory_order_relaxed)) return;
    registry.DreyFileParseValue = MakeReaders(std::make_index_sequence<kKindCount>());
    registry.filled.store(true, std::memory_order_release);
}

std::optional<std::size_t> DreyJsonParse::KindOf(std::string_view fileName) {
    if (fileName.empty()) return std::nullopt;
    for (std::size_t kind = 0; kind < kKindCount; ++kind) {
        if (runtime::Contains(fileName, kSectionNames[kind])) return kind;
    }
    return std::nullopt;
}

std::optional<SectionRecord> DreyJsonParse::ParseJsonData(std::string_view fileName, runtime::ByteReader& reader,
                                                          std::string_view /*fullName*/) {
    const auto* kind = ReaderFor(fileName);
    if (!kind) return std::nullopt;
    return kind->one(reader);
}

std::shared_ptr<SectionMap> DreyJsonParse::DealByteToDic(std::string_view fileName, const runtime::Bytes* bytes,
                                                         std::string_view fullName) {
    if (!bytes || bytes->empty() || fileName.empty()) return nullptr;
    const auto* kind = ReaderFor(fileName);
    if (kind && kind->fixedSize) return Parse(*kind, *bytes, true, fullName);
    const auto* plain = EncryptTools::Xor(bytes);
    if (!plain) return nullptr;
    return ParsePlain(fileName, *plain, fullName);
}

std::shared_ptr<SectionMap> DreyJsonParse::ParsePlain(std::string_view fileName, runtime::ByteView bytes,
                                                      std::string_view fullName) {
    const auto* kind = ReaderFor(fileName);
    return kind ? Parse(*kind, bytes, false, fullName) : nullptr;
}

}  // namespace Game
