/*
 * Converts the three map layers between vectors of records and JSON files. One overload of Fields
 * for each record type pairs the member names with the members, and both Write and Read go through
 * it, so a field added there is written and read alike. Load calls Read for each file and gathers
 * the results; Save turns each layer into text with ToJson and then replaces its file.
 */
#include "matchview/city/city_map_files.h"

#include <utility>

#include <fmt/format.h>

#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/json.h"

namespace Game {
namespace {

using runtime::Json;

/// The fields of each record, in the order in which they are written.
template <class Visit>
void Fields(CityGridData& cell, Visit&& visit) {
    // The visitor receives the member itself, not a copy, so the same list serves Write, which
    // takes the value, and Read, which assigns to it.
    visit("x", cell.x), visit("y", cell.y), visit("level", cell.level);
}

template <class Visit>
void Fields(CityBuildData& parcel, Visit&& visit) {
    visit("x", parcel.x), visit("y", parcel.y), visit("sort", parcel.sort), visit("width", parcel.width);
    visit("level", parcel.level);
}

template <class Visit>
void Fields(CityGridHighData& cell, Visit&& visit) {
    visit("x", cell.x), visit("y", cell.y), visit("high", cell.high);
}

template <class Record>
std::string Write(std::string_view member, const std::vector<Record>& records) {
    // Starting from an array keeps an empty layer a list: it is written as {"unblocks":[]}, not as
    // null.
    auto list = Json::array();
    // Each record is copied because Fields takes a mutable reference, which cannot bind to an
    // element of the const vector.
    for (auto record : records) {
        auto object = Json::object();
        Fields(record, [&object](std::string_view name, std::int32_t value) { object[std::string(name)] = value; });
        list.push_back(std::move(object));
    }
    Json root = Json::object();
    root[std::string(member)] = std::move(list);
    return root.dump();
}

// Unsigned numbers are tested first: read as signed, one beyond the 64-bit signed range could wrap
// to a small negative number and pass the range check. 2147483647 is accepted; 2147483648, 1.5 and
// "7" in quotes all reach the throw.
std::int32_t Integer(const Json& value, std::string_view name) {
    if (value.is_number_unsigned()) {
        if (const auto number = value.get<std::uint64_t>(); std::in_range<std::int32_t>(number)) {
            return static_cast<std::int32_t>(number);
        }
    } else if (value.is_number_integer()) {
        if (const auto number = value.get<std::int64_t>(); std::in_range<std::int32_t>(number)) {
            return static_cast<std::int32_t>(number);
        }
    }
    throw runtime::FormatError(fmt::format("\"{}\" is not a 32-bit whole number.", name));
}

template <class Record>
std::vector<Record> Read(const std::filesystem::path& file, std::string_view member) {
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return {};
    try {
        const auto root = runtime::ParseJson(runtime::ReadTextFile(file));
        if (!root.is_object()) throw runtime::FormatError("It is not a JSON object.");
        const auto list = root.find(member);
        if (list == root.end() || list->is_null()) return {};
        if (!list->is_array()) throw runtime::FormatError(fmt::format("\"{}\" is not a list.", member));
        std::vector<Record> records;
        records.reserve(list->size());
        for (const auto& item : *list) {
            if (!item.is_object())
                throw runtime::FormatError(fmt::format("An item of \"{}\" is not an object.", member));
            // The new record starts with zeros and a field that is absent or null is skipped, so
            // {"x":3,"y":null} gives x 3 and 0 for the rest. The reference is used only until the
            // next emplace_back, which may move the records.
            auto& record = records.emplace_back();
            Fields(record, [&item](std::string_view name, std::int32_t& value) {
                const auto field = item.find(name);
                if (field != item.end() && !field->is_null()) value = Integer(*field, name);
            });
        }
        return records;
    } catch (const runtime::FormatError& error) {
        // Only format errors gain the file's name here; an error of another type from reading the
        // file passes through unchanged.
        throw runtime::FormatError(fmt::format("{} is damaged: {}", file.string(), error.what()));
    }
}

}  // namespace

CityMapFiles CityMapFiles::Load(const std::filesystem::path& folder) {
    CityMapFiles files;
    // Each array name must equal the one that ToJson writes for that layer: a different name
    // counts as a missing array and gives an empty layer without an error.
    files.unlocks.unblocks = Read<CityGridData>(folder / CityMapUnBlocksData::kFile, "unblocks");
    files.parcels.builddata = Read<CityBuildData>(folder / CityMapData::kFile, "builddata");
    files.heights.buildhighdata = Read<CityGridHighData>(folder / CityBuildHightData::kFile, "buildhighdata");
    return files;
}

void CityMapFiles::Save(const std::filesystem::path& folder) const {
    runtime::ReplaceFile(folder / CityMapData::kFile, ToJson(parcels));
    runtime::ReplaceFile(folder / CityMapUnBlocksData::kFile, ToJson(unlocks));
    runtime::ReplaceFile(folder / CityBuildHightData::kFile, ToJson(heights));
}

std::string CityMapFiles::ToJson(const CityMapUnBlocksData& layer) { return Write("unblocks", layer.unblocks); }

std::string CityMapFiles::ToJson(const CityMapData& layer) { return Write("builddata", layer.builddata); }

std::string CityMapFiles::ToJson(const CityBuildHightData& layer) {
    return Write("buildhighdata", layer.buildhighdata);
}

}  // namespace Game
