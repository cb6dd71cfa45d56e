/*
 * Runs every recogniser through one table-driven scanner. A recogniser supplies a function that
 * maps a character to a column, a table whose rows are states, and the numbers of its accepting
 * and error states. Scanning starts in state 0, and the character that leads to the accepting
 * state is not part of the token. Column numbers and table layouts must therefore change together.
 */
#include "core/utility/lexical_analysis.h"

#include <algorithm>

namespace Zorn::Core::LexicalAnalysis {

// clang-format off
const StateMatrix<4> CommentsStateMatrix = {{
    {1, 6, 6, 6},
    {4, 2, 6, 6},
    {2, 3, 2, 2},
    {5, 2, 2, 2},
    {4, 4, 4, 5},
}};
const StateMatrix<2> SpecialSymbolMatrix = {{{1, 3}, {1, 2}}};
// The closing quote leads to state 3, where it is still collected; whatever follows it then
// accepts.
const StateMatrix<2> StringMatrix = {{{1, 5}, {3, 2}, {3, 2}, {4, 4}}};
const StateMatrix<4> IdentiferMatrix = {{{1, 3, 1, 3}, {1, 1, 1, 2}}};
// State 9 accepts and 10 is the error. "-1.5e+3," passes through 3, 1, 4, 5, 6, 7 and 8, and the
// comma gives 9.
const StateMatrix<7> DigitMatrix = {{
    {2, 1, 10, 4, 10, 3, 10},
    {1, 1, 6, 4, 9, 9, 9},
    {1, 1, 6, 4, 9, 9, 9},
    {2, 1, 10, 4, 10, 10, 10},
    {5, 5, 6, 9, 9, 9, 9},
    {5, 5, 6, 9, 9, 9, 9},
    {8, 8, 10, 10, 7, 10, 10},
    {8, 8, 10, 10, 10, 10, 10},
    {8, 8, 9, 9, 9, 9, 9},
}};
// clang-format on
const std::array<std::string_view, 3> Keywords = {"false", "true", "null"};

namespace {

int isCommitInputChar(char c) {
    if (c == '/') return 0;
    if (c == '*') return 1;
    return c == '\n' ? 3 : 2;
}

int isSpecialSymbolInputChar(char c) {
    // The explicit length is needed: the literal starts with a NUL, so without it the view would
    // be empty.
    constexpr std::string_view kBlanks("\0\b\t\n\f\r ", 7);
    return kBlanks.find(c) != std::string_view::npos ? 0 : 1;
}

int isStringInputChar(char c) { return c == '"' ? 0 : 1; }

int isIdentifierInputChar(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return 0;
    if (c >= '0' && c <= '9') return 1;
    return c == '_' ? 2 : 3;
}

int isDigitInputChar(char c) {
    if (c == '0') return 0;
    if (c >= '1' && c <= '9') return 1;
    switch (c) {
        case 'e':
        case 'E': return 2;
        case '.': return 3;
        case '+': return 4;
        case '-': return 5;
        default: return 6;
    }
}

template <std::size_t Columns>
std::string checkLexical(std::string_view originData, int (*isInputCharFunc)(char),
                         const StateMatrix<Columns>& stateMatrix, int lastState, int errorState, std::size_t begin,
                         std::size_t& end) {
    std::string token;
    int state = 0;
    for (auto index = begin; index < originData.size(); ++index) {
        const auto column = std::size_t(isInputCharFunc(originData[index]));
        // A state without a row of its own goes nowhere but to the error.
        state = std::size_t(state) < stateMatrix.size() ? stateMatrix[std::size_t(state)][column] : errorState;
        if (state == lastState) {
            end = index;
            return token;
        }
        if (state == errorState) {
            // `end` is where the scan failed, not `begin`, so trying another recogniser must start
            // from the old `begin`.
            end = index;
            return {};
        }
        token += originData[index];
    }
    // Running out of text also ends a token, so one at the very end needs no character after it.
    end = originData.size();
    return token;
}

}  // namespace

std::string isComment(std::string_view originData, std::size_t begin, std::size_t& end) {
    auto token = checkLexical(originData, isCommitInputChar, CommentsStateMatrix, 5, 6, begin, end);
    // The scanner stops before the accepting character, but a comment owns its final "/" or line
    // feed, so it is added here. A "//" comment that ends with the text has none to add.
    if (!token.empty() && end < originData.size()) token += originData[end++];
    return token;
}

std::string isSpecialSymbol(std::string_view originData, std::size_t begin, std::size_t& end) {
    return checkLexical(originData, isSpecialSymbolInputChar, SpecialSymbolMatrix, 2, 3, begin, end);
}

std::string isString(std::string_view originData, std::size_t begin, std::size_t& end) {
    return checkLexical(originData, isStringInputChar, StringMatrix, 4, 5, begin, end);
}

std::string isIdentifier(std::string_view originData, std::size_t begin, std::size_t& end) {
    return checkLexical(originData, isIdentifierInputChar, IdentiferMatrix, 2, 3, begin, end);
}

std::string isKeyword(std::string_view originData, std::size_t begin, std::size_t& end) {
    auto identifier = isIdentifier(originData, begin, end);
    // The whole identifier is compared, so "nullable" is no keyword. `end` has moved past the
    // identifier even when the result is empty.
    return std::ranges::find(Keywords, identifier) != Keywords.end() ? identifier : std::string();
}

std::string IsNotKeywordIdentifer(std::string_view originData, std::size_t begin, std::size_t& end) {
    auto identifier = isIdentifier(originData, begin, end);
    return std::ranges::find(Keywords, identifier) == Keywords.end() ? identifier : std::string();
}

std::string isDigit(std::string_view originData, std::size_t begin, std::size_t& end) {
    return checkLexical(originData, isDigitInputChar, DigitMatrix, 9, 10, begin, end);
}

}  // namespace Zorn::Core::LexicalAnalysis
