#include <cstdio>
#include <filesystem>

#include "core/utility/gzip_tools.h"
#include "presentation/localization/sheet_parser.h"
#include "runtime/errors.h"

// Turns the sample's sheet of texts, one column a language, into the compressed string table of each language, as
// the localiser reads them. Usage: zorn-sample-texts SHEET OUT, which receives "Config/GameLang/<language>.bytes".

namespace {

namespace fs = std::filesystem;

/// The parser leaves each line's carriage return on its last cell.
std::string WithoutBreak(std::string cell) {
    if (cell.ends_with('\r')) cell.pop_back();
    return cell;
}

void WriteTables(const fs::path& sheetPath, const fs::path& out) {
    const auto sheet = I18n::SheetParser::LoadFromPath(sheetPath, I18n::SheetParser::Delimiter::Tab);
    if (sheet.empty() || sheet.front().size() < 2) throw runtime::FormatError("The sheet has no language columns.");
    const auto& languages = sheet.front();
    const auto folder = out / "Assets/Game/GameAsset/Config/GameLang";
    fs::create_directories(folder);
    for (std::size_t column = 1; column < languages.size(); ++column) {
        Zorn::Core::StringTable table;
        for (std::size_t row = 1; row < sheet.size(); ++row) {
            const auto& cells = sheet[row];
            if (cells.size() != languages.size()) {
                throw runtime::FormatError("Line " + std::to_string(row + 1) + " of the sheet lacks a language.");
            }
            table.Add(cells.front(), WithoutBreak(cells[column]));
        }
        Zorn::Core::GZipTools::CreateCompressFile(table, folder / (WithoutBreak(languages[column]) + ".bytes"));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zorn-sample-texts SHEET OUT\n");
        return 2;
    }
    try {
        WriteTables(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zorn-sample-texts: %s\n", error.what());
        return 1;
    }
    return 0;
}
