#include "matchview/players/section_parser.h"

#include <atomic>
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

/// The smallest number of bytes that one entry of a kind takes, so that a count can be checked before anything is
/// allocated for it.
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

using OneRecord = SectionRecord (*)(runtime::ByteReader&);
using WholeFile = std::shared_ptr<SectionMap> (*)(runtime::ByteReader&, std::size_t count);

template <class Record>
SectionRecord ReadOne(runtime::ByteReader& reader) {
    return SectionCodec::Deserialize<Record>(reader);
}

template <class Record>
std::shared_ptr<SectionMap> ReadFile(runtime::ByteReader& reader, std::size_t claimed) {
    const auto count = reader.CheckCount(claimed, SmallestEntry<Record>());
    std::vector<std::int32_t> keys(count);
    std::vector<Record> records(count);
    // Files number their records in order; only one that does not needs a search for repeated keys.
    bool ascending = true;
    for (std::size_t i = 0; i < count; ++i) {
        keys[i] = reader.Read<std::int32_t>();
        ascending = ascending && (i == 0 || keys[i] > keys[i - 1]);
        records[i] = SectionCodec::Deserialize<Record>(reader);
    }
    if (!ascending) {
        std::unordered_set<std::int32_t> seen(keys.begin(), keys.end());
        if (seen.size() != keys.size()) throw runtime::FormatError("A key comes twice.");
    }
    return std::make_shared<SectionMap>(std::move(keys), std::move(records));
}

struct Reader {
    OneRecord one;
    WholeFile whole;
};

template <std::size_t... Kinds>
constexpr auto MakeReaders(std::index_sequence<Kinds...>) {
    return std::array<Reader, sizeof...(Kinds)>{Reader{&ReadOne<std::variant_alternative_t<Kinds, SectionRecord>>,
                                                       &ReadFile<std::variant_alternative_t<Kinds, SectionRecord>>}...};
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
    const auto* plain = EncryptTools::Xor(bytes);
    if (!plain) return nullptr;
    return ParsePlain(fileName, *plain, fullName);
}

std::shared_ptr<SectionMap> DreyJsonParse::ParsePlain(std::string_view fileName, runtime::ByteView bytes,
                                                      std::string_view fullName) {
    const auto* kind = ReaderFor(fileName);
    if (!kind || bytes.empty()) return nullptr;
    try {
        runtime::ByteReader reader(bytes);
        const auto count = reader.Read<std::int32_t>();
        return kind->whole(reader, count > 0 ? static_cast<std::size_t>(count) : 0);
    } catch (const runtime::FormatError& error) {
        Zorn::Core::Utility::Log::PrintWarning("The section file {0} cannot be read: {1}", fullName, error.what());
        return nullptr;
    }
}

}  // namespace Game
