#pragma once

#include <string_view>
#include <vector>

#include "publisher_sdk/json/json_lexer.h"
#include "publisher_sdk/json/json_node.h"

namespace Brae::Json {

/// Checks the grammar and lists the nodes, with one token of look-ahead. Internal to the reader; see AJson.
class [[gnu::visibility("hidden")]] JsonParser {
public:
    [[nodiscard]] static std::vector<JsonNode> Parse(JsonLexer tokens);

private:
    explicit JsonParser(JsonLexer tokens) : mEnum(tokens) {
        mNodes.reserve(mEnum.MostValues());
        mCurrentToken = mEnum.Next();
    }

    void ParseValue(JsonKey key);
    void ParseScalar(JsonKind kind, JsonKey key);
    void ParseObject(JsonKey key);
    void ParseArray(JsonKey key);
    std::string_view ParseString();
    void Munch(TokenType type);

    template <class ParseItem>
    void ParseContainer(const JsonNode& node, TokenType opening, TokenType closing, ParseItem parseItem);

    std::vector<JsonNode> mNodes;
    JsonLexer mEnum;
    JsonToken mCurrentToken;
    int mDepth = 0;
};

}  // namespace Brae::Json
