#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace Game {

/// A regular expression, compiled once for texts in UTF-8. Texts that are no valid UTF-8 still match where they are.
/// Matching is thread-safe; each call has its own match data.
class TextPattern {
public:
    /// One group of a match, in bytes of the text; an unmatched group has `begin` == npos.
    struct Group {
        std::size_t begin = std::string_view::npos;
        std::size_t end = std::string_view::npos;

        [[nodiscard]] std::string_view In(std::string_view text) const {
            return begin == std::string_view::npos ? std::string_view() : text.substr(begin, end - begin);
        }
    };

    /// Group 0 is the whole match.
    using Match = std::vector<Group>;

    /// With `singleLine`, "." also matches a line feed. Throws FormatError for a bad pattern.
    explicit TextPattern(std::string_view pattern, bool singleLine = true);
    ~TextPattern();
    TextPattern(const TextPattern&) = delete;
    TextPattern& operator=(const TextPattern&) = delete;

    /// Every match that does not overlap an earlier one, in order.
    [[nodiscard]] std::vector<Match> FindAll(std::string_view text) const;

    [[nodiscard]] bool Matches(std::string_view text) const { return !FindAll(text).empty(); }

private:
    struct Code;
    std::unique_ptr<Code> mCode;
};

}  // namespace Game
