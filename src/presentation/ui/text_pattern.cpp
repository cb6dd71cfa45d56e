/*
 * Wraps a PCRE2 pattern that is compiled in the constructor and then only read. FindAll walks a
 * text from match to match and turns PCRE2's offset pairs into groups. The compiled code lives in
 * Code, which frees it along with the pattern.
 */
#include "presentation/ui/text_pattern.h"

// PCRE2 needs this before its header; with 8-bit units the offsets count bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "runtime/errors.h"

namespace Game {

struct TextPattern::Code {
    pcre2_code* code = nullptr;
    // Freeing null does nothing, so a failed compile can throw with no extra cleanup.
    ~Code() { pcre2_code_free(code); }
};

TextPattern::TextPattern(std::string_view pattern, bool singleLine) : mCode(std::make_unique<Code>()) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    const std::uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | (singleLine ? PCRE2_DOTALL : 0U);
    mCode->code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options, &error, &offset, nullptr);
    if (!mCode->code) {
        std::array<PCRE2_UCHAR, 256> message{};
        pcre2_get_error_message(error, message.data(), message.size());
        throw runtime::FormatError("Bad pattern at " + std::to_string(offset) + ": " +
                                   reinterpret_cast<const char*>(message.data()));
    }
}

// Defaulted here because Code is complete only in this file, and unique_ptr needs that to delete
// it.
TextPattern::~TextPattern() = default;

std::vector<TextPattern::Match> TextPattern::FindAll(std::string_view text) const {
    std::vector<Match> matches;
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(mCode->code, nullptr), &pcre2_match_data_free);
    const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
    std::size_t start = 0;
    // The end itself is a valid start, for empty matches there: "a*" on "baa" gives 0-0, 1-3 and
    // 3-3, then start is 4 and the loop ends.
    while (start <= text.size()) {
        const int found = pcre2_match(mCode->code, subject, text.size(), start, 0, data.get(), nullptr);
        if (found <= 0) break;
        const std::uint32_t groups = pcre2_get_ovector_count(data.get());
        const PCRE2_SIZE* vector = pcre2_get_ovector_pointer(data.get());
        Match match(groups);
        for (std::uint32_t group = 0; group < groups; ++group) {
            // An unset group keeps its default npos, so group numbers stay aligned with the
            // pattern.
            if (vector[2 * group] == PCRE2_UNSET) continue;
            match[group] = {vector[2 * group], vector[2 * group + 1]};
        }
        // An empty match would find itself again for ever.
        start = match[0].end > match[0].begin ? match[0].end : match[0].end + 1;
        matches.push_back(std::move(match));
    }
    return matches;
}

}  // namespace Game
