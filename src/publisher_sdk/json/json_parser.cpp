/*
 * Turns tokens into a flat list of nodes by recursive descent: a container is entered before its
 * contents and gets its Size once they are in. The current token is the one look-ahead that the
 * methods share, and whichever of them uses it up must load the next. A violation of the grammar
 * throws, which abandons the whole list.
 */
#include "publisher_sdk/json/json_parser.h"

#include "runtime/errors.h"
#include "runtime/format.h"

namespace Brae::Json {

using runtime::ArgumentError;
using runtime::Format;

std::vector<JsonNode> JsonParser::Parse(JsonLexer tokens) {
    JsonParser parser(tokens);
    const auto first = parser.mCurrentToken.Type;
    if (first != TokenType::OpeningCurlyBracket && first != TokenType::OpeningSquareBracket) {
        throw ArgumentError(Format("Unexpected token type {0}", Name(first)));
    }
    parser.ParseValue(std::nullopt);
    parser.Munch(TokenType::Eof);
    // The list is a member, so without the move it would be copied.
    return std::move(parser.mNodes);
}

void JsonParser::ParseValue(JsonKey key) {
    switch (mCurrentToken.Type) {
        case TokenType::OpeningCurlyBracket: return ParseObject(key);
        case TokenType::OpeningSquareBracket: return ParseArray(key);
        case TokenType::String: return ParseScalar(JsonKind::String, key);
        case TokenType::Number: return ParseScalar(JsonKind::Number, key);
        case TokenType::Bool:
            return ParseScalar(mCurrentToken.Value() == "true" ? JsonKind::True : JsonKind::False, key);
        case TokenType::Null: return ParseScalar(JsonKind::Null, key);
        default: throw ArgumentError(Format("Expected value, got {0}", Name(mCurrentToken.Type)));
    }
}

void JsonParser::ParseScalar(JsonKind kind, JsonKey key) {
    mNodes.push_back(JsonNode::Create(kind, mCurrentToken.Value(), key));
    mCurrentToken = mEnum.Next();
}

template <class ParseItem>
void JsonParser::ParseContainer(const JsonNode& node, TokenType opening, TokenType closing, ParseItem parseItem) {
    if (++mDepth > kMaxDepth) throw ArgumentError("The JSON text is nested too deeply.");
    const auto index = mNodes.size();
    mNodes.push_back(node);

    Munch(opening);
    // After a comma an item must follow: in [1,] the item parser meets the bracket and throws. A
    // text that ends early throws too, at the comma or at the item, so the loop cannot run on.
    for (bool first = true; mCurrentToken.Type != closing; first = false) {
        if (!first) Munch(TokenType::Comma);
        parseItem();
    }
    Munch(closing);

    // In [1,[2,3]] the inner array is at index 2 and the list holds 5 nodes when it closes, so its
    // Size is 3. Index plus Size is where the next sibling starts.
    mNodes[index].Size = static_cast<std::int32_t>(mNodes.size() - index);
    --mDepth;
}

void JsonParser::ParseObject(JsonKey key) {
    ParseContainer(JsonNode::Object(key), TokenType::OpeningCurlyBracket, TokenType::ClosingCurlyBracket, [this] {
        const auto name = ParseString();
        Munch(TokenType::Colon);
        ParseValue(name);
    });
}

void JsonParser::ParseArray(JsonKey key) {
    ParseContainer(JsonNode::Array(key), TokenType::OpeningSquareBracket, TokenType::ClosingSquareBracket,
                   [this] { ParseValue(std::nullopt); });
}

std::string_view JsonParser::ParseString() {
    // Taken first, because Munch replaces the token; the view points into the text and outlives
    // it.
    const auto value = mCurrentToken.Value();
    Munch(TokenType::String);
    return value;
}

void JsonParser::Munch(TokenType type) {
    if (mCurrentToken.Type != type) {
        throw ArgumentError(Format("Expected {0} got {1}", Name(type), Name(mCurrentToken.Type)));
    }
    mCurrentToken = mEnum.Next();
}

}  // namespace Brae::Json
