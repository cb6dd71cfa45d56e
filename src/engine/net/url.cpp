/*
 * Escapes and unescapes the bytes of URLs and form fields. PercentEncode and EscapeUrl both go
 * through Escape and differ in the bytes they keep; EncodeForm builds on the stricter
 * PercentEncode.
 */
#include "engine/net/url.h"

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

#include "runtime/text.h"

namespace engine {
namespace {

template <class Keep>
std::string Escape(std::string_view text, Keep keep) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // `char` may be signed, and a byte such as 0xC3 would then be negative and not print as
        // two digits.
        const auto byte = static_cast<std::uint8_t>(c);
        if (keep(byte)) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

bool IsUnreserved(std::uint8_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string UrlScheme(std::string_view url) {
    const auto end = url.find("://");
    return end == std::string_view::npos ? "" : runtime::ToLower(url.substr(0, end));
}

std::string PercentEncode(std::string_view text) { return Escape(text, IsUnreserved); }

// "%" is kept, so escapes already in place are not escaped again: "a%20b c" becomes "a%20b%20c".
std::string EscapeUrl(std::string_view url) {
    return Escape(url, [](std::uint8_t c) { return c > ' ' && c < 0x7F; });
}

std::string PercentDecode(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint8_t byte = 0;
        // Needs two hexadecimal digits after the "%": "%41" gives "A", while "%4" and "%4G" stay
        // as they are.
        const bool escaped = text[i] == '%' && i + 2 < text.size() &&
                             std::from_chars(&text[i + 1], &text[i + 1] + 2, byte, 16).ptr == &text[i + 1] + 2;
        plain += escaped ? static_cast<char>(byte) : text[i];
        if (escaped) i += 2;
    }
    return plain;
}

std::string EncodeForm(const FormFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
    }
    return form;
}

}  // namespace engine
