/*
 * Splits a text into characters that each carry their complete style. ReadRichText scans it once
 * and offers whatever stands between angle brackets to a TagReader, which keeps a stack of open
 * values for colour, size, bold and italic. A tag that it accepts vanishes from the output and
 * changes the style of what follows; one that it refuses is read as ordinary characters.
 */
#include "engine/ui/rich_text.h"

#include <charconv>

#include "runtime/text.h"

namespace engine {
namespace {

constexpr float kLargestSize = 10000;

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 13> kNamedColors{{
    {"black", 0x000000},
    {"blue", 0x0000FF},
    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"grey", 0x808080},
    {"magenta", 0xFF00FF},
    {"orange", 0xFFA500},
    {"purple", 0x800080},
    {"red", 0xFF0000},
    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
}};

std::optional<Color> ReadColor(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColors) {
        if (runtime::EqualsIgnoreCase(name, text)) return Color::FromRgb(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    std::string digits;
    // Short forms double each digit: "#F80" becomes FF8800 and then FF8800FF, and "#F80C" becomes
    // FF8800CC. Any other length fails the test for 8 digits below.
    for (const char digit : text) digits.append(text.size() <= 4 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "FF";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Parsing must reach the very end, which rules out anything but hexadecimal digits.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Color::FromRgb(rgba >> 8, static_cast<float>(rgba & 0xFFU) / 255);
}

/// A positive number, or a percentage of `whole`; whatever follows it is ignored.
std::optional<float> ReadSize(std::string_view text, float whole) {
    // Stays 0 if no number can be read, which the range test at the end then refuses.
    float size = 0;
    const char* end = text.data() + text.size();
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): from_chars is given the end
    const char* rest = std::from_chars(text.data(), end, size).ptr;
    // With a `whole` of 14, "150%" gives 21.
    if (rest != end && *rest == '%') size *= whole / 100;
    return size > 0 && size <= kLargestSize ? std::optional(size) : std::nullopt;
}

// The name is passed with its leading space and equals sign, so that it matches a whole attribute.
// If it occurs twice, the last one counts.
std::optional<float> ReadAttribute(std::string_view tag, std::string_view name, float whole) {
    const auto found = tag.rfind(name);
    return found == std::string_view::npos ? std::nullopt : ReadSize(tag.substr(found + name.size()), whole);
}

/// The values that open tags of one kind have set.
template <class T>
class Nested {
public:
    explicit Nested(const T& base) : mBase(base) {}

    [[nodiscard]] const T& Current() const { return mOpen.empty() ? mBase : mOpen.back(); }

    // A value that could not be read opens nothing, and the false makes the tag stay in the text.
    bool Open(const std::optional<T>& value) {
        if (value) mOpen.push_back(*value);
        return value.has_value();
    }

    // A closing tag without an open one is still taken out of the text, but changes nothing.
    bool Close() {
        if (!mOpen.empty()) mOpen.pop_back();
        return true;
    }

private:
    T mBase;
    std::vector<T> mOpen;
};

class TagReader {
public:
    TagReader(const CharacterStyle& base, std::vector<StyledCharacter>& out) : mBase(base), mOut(out) {}

    [[nodiscard]] CharacterStyle Style() const {
        // Styles are combined as bits, so tags can add bold or italic to the base style but not
        // remove them.
        const int style = static_cast<int>(mBase.style) | mBold.Current() | mItalic.Current();
        return {mColor.Current(), mSize.Current(), static_cast<FontStyle>(style)};
    }

    /// Takes what stands between the angle brackets. False if that is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "b") return mBold.Open(static_cast<int>(FontStyle::Bold));
        if (tag == "i") return mItalic.Open(static_cast<int>(FontStyle::Italic));
        if (tag == "/b") return mBold.Close();
        if (tag == "/i") return mItalic.Close();
        if (tag == "/color") return mColor.Close();
        if (tag == "/size") return mSize.Close();
        // Percentages refer to the base size and do not compound: with a base of 14, 50% inside
        // 200% gives 7, not 14.
        if (tag.starts_with("size=")) return mSize.Open(ReadSize(ValueOf(tag), mBase.size));
        if (tag.starts_with("color=")) {
            auto color = ReadColor(ValueOf(tag));
            // Uses the base's alpha, not that of the enclosing tag, so nested colours do not fade
            // further.
            if (color) color->a *= mBase.color.a;
            return mColor.Open(color);
        }
        if (tag.starts_with("quad ") && tag.ends_with('/')) {
            CharacterStyle style = Style();
            // Here a percentage refers to the size in force at the tag, unlike in a size tag.
            style.size = ReadAttribute(tag, " size=", style.size).value_or(style.size);
            mOut.push_back({StyledCharacter::kPlaceholder, style, ReadAttribute(tag, " width=", 1).value_or(1)});
            return true;
        }
        // Link tags are dropped without any effect on the style.
        return tag.starts_with("a ") || tag == "/a";
    }

private:
    static std::string_view ValueOf(std::string_view tag) {
        return runtime::Trim(tag.substr(tag.find('=') + 1), "\"' ");
    }

    // Both are references, so the base style and the output must outlive the reader.
    const CharacterStyle& mBase;
    std::vector<StyledCharacter>& mOut;
    Nested<Color> mColor{mBase.color};
    Nested<float> mSize{mBase.size};
    Nested<int> mBold{0};
    Nested<int> mItalic{0};
};

}  // namespace

void ReadRichText(std::string_view text, const CharacterStyle& base, bool readTags, std::vector<StyledCharacter>& out,
                  std::vector<std::size_t>* sources) {
    out.clear();
    if (sources) sources->clear();
    TagReader tags(base, out);
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t begin = position;
        if (readTags && text[position] == '<') {
            // Stopping at another "<" keeps a lone one literal: in "a < b <i>", only the second is
            // tried as a tag.
            const auto end = text.find_first_of("<>", position + 1);
            const bool closed = end != std::string_view::npos && text[end] == '>';
            const auto count = out.size();
            if (closed && tags.Apply(text.substr(position + 1, end - position - 1))) {
                // Only a quad adds a character. Comparing the counts keeps `sources` as long as
                // `out`, entry for entry.
                if (sources && out.size() > count) sources->push_back(begin);
                position = end + 1;
                continue;
            }
        }
        // NextCodePoint advances `position`, which is why the start was saved in `begin`.
        out.push_back({runtime::NextCodePoint(text, position), tags.Style()});
        if (sources) sources->push_back(begin);
    }
}

bool DrawsQuad(char32_t c) {
    const bool blank = c <= U' ' || c == 0x85 || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) || c == 0x3000;
    return c == StyledCharacter::kPlaceholder || !blank;
}

}  // namespace engine
