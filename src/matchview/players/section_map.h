#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "matchview/players/section_records.h"
#include "runtime/slot_map.h"

namespace Game {

/// One record of any kind.
using SectionRecord =
    std::variant<AllTypeJsonData, StringTableJsonData, IndexBufferJsonData, VertexBufferJsonData, BoneRemapJsonData,
                 IndexBatchJsonData, EdgeMeshJsonData, VertexFormatJsonData, SimpleMeshJsonData, AnimationSkinJsonData,
                 TextureBatchJsonData, TextureJsonData, HotspotJsonData, MaterialJsonData, SceneLayerJsonData,
                 LocatorJsonData, SceneInstanceJsonData, CollisiontrimeshJsonData>;

/// The records of one section file, in file order, each under the key that the file gives it. They are all of one
/// kind and lie in one array. Built by one thread; shared read-only afterwards.
class SectionMap {
public:
    template <class Record>
    SectionMap(std::vector<std::int32_t> keys, std::vector<Record> records)
        : mKeys(std::move(keys)), mRecords(std::move(records)) {}

    [[nodiscard]] std::size_t Count() const { return mKeys.size(); }
    [[nodiscard]] bool Empty() const { return mKeys.empty(); }
    [[nodiscard]] std::span<const std::int32_t> Keys() const { return mKeys; }

    /// Empty unless the records are of kind `Record`.
    template <class Record>
    [[nodiscard]] std::span<const Record> Records() const {
        const auto* records = std::get_if<std::vector<Record>>(&mRecords);
        return records ? std::span<const Record>(*records) : std::span<const Record>();
    }

    template <class Record>
    [[nodiscard]] std::span<Record> Records() {
        auto* records = std::get_if<std::vector<Record>>(&mRecords);
        return records ? std::span<Record>(*records) : std::span<Record>();
    }

private:
    template <class>
    struct ArraysOf;
    template <class... Records>
    struct ArraysOf<std::variant<Records...>> {
        using type = std::variant<std::vector<Records>...>;
    };

    std::vector<std::int32_t> mKeys;
    ArraysOf<SectionRecord>::type mRecords;
};

using SectionPointer = std::shared_ptr<const SectionMap>;

/// Section name to its records, in the order in which they arrived.
using PartSections = runtime::SlotMap<std::string, SectionPointer>;

}  // namespace Game
