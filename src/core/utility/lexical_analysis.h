#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// Recognisers of single tokens of a small JSON-like notation, each driven by a state table: comments, blanks,
/// double-quoted strings, identifiers, the keywords and numbers. Each starts at `begin`, returns its token or the
/// empty text, and sets `end` to where the scan stopped. Indices count UTF-8 bytes. Any thread.
namespace Zorn::Core::LexicalAnalysis {

template <std::size_t Columns>
using StateMatrix = std::vector<std::array<int, Columns>>;

extern const StateMatrix<4> CommentsStateMatrix;
extern const StateMatrix<2> SpecialSymbolMatrix;
extern const StateMatrix<2> StringMatrix;
extern const StateMatrix<4> IdentiferMatrix;
extern const StateMatrix<7> DigitMatrix;
extern const std::array<std::string_view, 3> Keywords;

/// A "//" comment with its line feed, or a "/*" comment with its "*/".
std::string isComment(std::string_view originData, std::size_t begin, std::size_t& end);
std::string isSpecialSymbol(std::string_view originData, std::size_t begin, std::size_t& end);
/// Quotes included; a backslash is an ordinary character.
std::string isString(std::string_view originData, std::size_t begin, std::size_t& end);
std::string isIdentifier(std::string_view originData, std::size_t begin, std::size_t& end);
std::string isKeyword(std::string_view originData, std::size_t begin, std::size_t& end);
std::string IsNotKeywordIdentifer(std::string_view originData, std::size_t begin, std::size_t& end);
/// An optional "-", digits, an optional "." and fraction, an optional exponent with an optional "+".
std::string isDigit(std::string_view originData, std::size_t begin, std::size_t& end);

}  // namespace Zorn::Core::LexicalAnalysis
