#include "presentation/localization/sheet_parser.h"

#include <utility>

#include "runtime/files.h"
#include "runtime/text_encoding.h"

namespace I18n {
namespace {

/// Every line break as a carriage return and a line feed.
std::string NormalisedBreaks(std::string_view data) {
    std::string text;
    text.reserve(data.size() + data.size() / 16);
    for (std::size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c == '\r') {
            text += "\r\n";
            if (i + 1 < data.size() && data[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            text += "\r\n";
        } else {
            text += c;
        }
    }
    return text;
}

enum class State { Outside, Opened, Inside, QuoteSeen };

}  // namespace

SheetParser::Sheet SheetParser::LoadFromPath(const std::filesystem::path& path, Delimiter delimiter,
                                             std::string_view encoding) {
    return Parse(runtime::DecodeText(runtime::ReadFile(path), encoding), delimiter);
}

SheetParser::Sheet SheetParser::Parse(std::string_view data, Delimiter delimiter) {
    const char separator = delimiter == Delimiter::Tab ? '\t' : ',';
    const auto text = NormalisedBreaks(data);
    Sheet sheet;
    std::vector<std::string> row;
    std::string cell;
    const auto endCell = [&] { row.push_back(std::exchange(cell, {})); };
    const auto endRow = [&] { sheet.push_back(std::exchange(row, {})); };

    auto state = State::Outside;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (state) {
            case State::Outside:
                if (c == separator) {
                    endCell();
                } else if (c == '"') {
                    state = State::Opened;
                } else if (c == '\n') {
                    endCell();
                    endRow();
                } else {
                    cell += c;
                }
                break;
            case State::Opened: {
                // Two quotes before a delimiter, a line break or the end are an empty cell, not an open one that
                // would swallow the cells and rows after it.
                const bool closesAtOnce = c == '"' && (i + 1 == text.size() || text[i + 1] == separator ||
                                                       text[i + 1] == '\r' || text[i + 1] == '\n');
                if (closesAtOnce) {
                    state = State::QuoteSeen;
                } else {
                    cell += c;
                    state = State::Inside;
                }
                break;
            }
            case State::Inside:
                if (c == '"') {
                    state = State::QuoteSeen;
                } else {
                    cell += c;
                }
                break;
            case State::QuoteSeen:
                if (c == '"') {
                    cell += '"';
                    state = State::Inside;
                } else if (c == separator) {
                    endCell();
                    state = State::Outside;
                } else {
                    // Only the line feed of a line break after a closing quote ends the row, so the carriage
                    // return goes.
                    state = State::Outside;
                }
                break;
        }
    }
    if (!row.empty() || !cell.empty()) {
        endCell();
        endRow();
    }
    return sheet;
}

}  // namespace I18n
