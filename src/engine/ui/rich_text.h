#pragma once

#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/font.h"

namespace engine {

/// How a character looks. `size` is in the text's own units.
struct CharacterStyle {
    Color color = kWhite;
    float size = 14;
    FontStyle style = FontStyle::Normal;
};

struct StyledCharacter {
    /// What a `<quad/>` tag stands as.
    static constexpr char32_t kPlaceholder = 0x110000;

    char32_t character = 0;
    CharacterStyle style;

    /// Of a placeholder, as a multiple of its size.
    float aspect = 1;
};

/// Turns a text into its characters. With `readTags`, these are taken out and applied; any other stays as it is:
///
///     <color=#RRGGBB>, also #RGB, #RGBA, #RRGGBBAA or a name such as red   ...   </color>
///     <size=20> ... </size>      <b> ... </b>      <i> ... </i>      <a anything> ... </a>
///     <quad size=32 width=1 />   leaves room for a picture
///
/// A colour's alpha is multiplied by that of `base`. With `sources`, it also gets where each character begins in
/// `text`, in bytes; a placeholder begins at its tag.
void ReadRichText(std::string_view text, const CharacterStyle& base, bool readTags, std::vector<StyledCharacter>& out,
                  std::vector<std::size_t>* sources = nullptr);

/// Whether a text generator gives the character a quad: white space and control characters have none.
[[nodiscard]] bool DrawsQuad(char32_t character);

}  // namespace engine
