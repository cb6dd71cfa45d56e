/*
 * Checks properties of the URL helpers on arbitrary bytes taken as text, and throws
 * std::logic_error when one fails.
 */
#include "engine/net/url.h"
#include "support/target.h"

// Texts from outside that become or leave addresses: escapes undone, addresses escaped, forms encoded.
void Fuzz(runtime::ByteView input) {
    const auto text = std::string(runtime::AsText(input));
    const auto plain = engine::PercentDecode(text);
    if (plain.size() > text.size()) throw std::logic_error("Undoing escapes made the text longer.");
    if (engine::PercentDecode(engine::PercentEncode(text)) != text)
        throw std::logic_error("An escaped text does not come back.");
    if (engine::EscapeUrl(text).find_first_of(" \r\n") != std::string::npos)
        throw std::logic_error("An escaped address holds a blank.");
    // An odd length gives the extra byte to the second half: 5 bytes make a name of 2 and a value
    // of 3, and empty text makes both empty.
    const auto half = text.size() / 2;
    const auto form = engine::EncodeForm({{text.substr(0, half), text.substr(half)}});
    if (form.find_first_of(" \r\n") != std::string::npos) throw std::logic_error("A form holds a blank.");
    static_cast<void>(engine::UrlScheme(text));
}
