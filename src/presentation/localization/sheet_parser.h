#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace I18n {

/// Reads tables of comma- or tab-separated cells, with cells in double quotes that may hold delimiters, line breaks
/// and doubled quotes. The carriage return before a line feed stays at the end of an unquoted last cell. Any thread.
class SheetParser {
public:
    enum class Delimiter : std::int32_t { Comma = 0, Tab = 1 };

    using Sheet = std::vector<std::vector<std::string>>;

    /// The whole file, in the named encoding (see runtime::DecodeText), UTF-8 when none is named. Throws IoError, and
    /// ArgumentError for an encoding that is not known.
    [[nodiscard]] static Sheet LoadFromPath(const std::filesystem::path& path, Delimiter delimiter,
                                            std::string_view encoding = {});

    [[nodiscard]] static Sheet LoadFromString(std::string_view data, Delimiter delimiter) {
        return Parse(data, delimiter);
    }

    [[nodiscard]] static Sheet Parse(std::string_view data, Delimiter delimiter);
};

}  // namespace I18n
