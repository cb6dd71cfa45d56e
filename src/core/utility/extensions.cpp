/*
 * Implements the text helpers, the member-path evaluator and the byte conversions, without state
 * kept between calls. Most helpers report bad input by throwing; the evaluator instead turns
 * exceptions into a text, which the template in the header logs or drops. The byte overloads that
 * take an offset and a count check them in one place and then hand the slice to the overload for
 * whole views.
 */
#include "core/utility/extensions.h"

#include <cctype>

#include "runtime/log.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace Zorn::Core {
namespace {

// Works by distance within each contiguous run, so 'b' is 1 + 10 = 11. HexToColor has no digit
// check of its own and relies on this throw.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw runtime::FormatError(runtime::Format("'{0}' is no hexadecimal digit.", std::string(1, c)));
}

// ASCII only, so the bytes of a multi-byte UTF-8 character never count as capitals and Nicify puts
// no space inside one.
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

/// The last "/", or only without one the last "\".
std::size_t LastIndexOfAnySlash(std::string_view text) {
    // A "/" wins even when a "\" comes later: "a/b\c" gives 1.
    const auto slash = text.rfind('/');
    return slash != std::string_view::npos ? slash : text.rfind('\\');
}

runtime::ByteView Range(runtime::ByteView bytes, int offset, int count) {
    // The signs are tested first because a negative number cast to size_t becomes huge. Adding as
    // size_t avoids int overflow. An empty range exactly at the end is allowed.
    if (offset < 0 || count < 0 || std::size_t(offset) + std::size_t(count) > bytes.size()) {
        throw runtime::RangeError("The range lies outside the bytes.");
    }
    return bytes.subspan(std::size_t(offset), std::size_t(count));
}

}  // namespace

bool StringExtensions::IsNullOrEmpty(std::string_view s, bool trimSpaces) {
    return (trimSpaces ? runtime::Trim(s) : s).empty();
}

bool StringExtensions::VersionIsMinorThan(std::string_view s, std::string_view version) {
    const auto mine = runtime::Split(s, '.');
    const auto theirs = runtime::Split(version, '.');
    if (mine.size() != theirs.size()) throw runtime::ArgumentError("Invalid");
    for (std::size_t i = 0; i < mine.size(); ++i) {
        // Parts compare as numbers, not as text: "1.9.0" is lower than "1.10.0" because 9 < 10.
        // The first differing pair decides, and parts after it are never parsed, so a malformed
        // one there raises nothing.
        const auto a = runtime::Parse<std::int32_t>(mine[i]);
        const auto b = runtime::Parse<std::int32_t>(theirs[i]);
        // Reached only if all earlier parts were equal; equal versions therefore give false.
        if (i + 1 == mine.size()) return a < b;
        if (a != b) return a < b;
    }
    return false;
}

engine::Color StringExtensions::HexToColor(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() < 3) throw runtime::RangeError("A colour needs at least three hexadecimal digits.");
    const auto channel = [](int value) { return float(double(value) / 255.0); };
    // The short form doubles each digit: "#F80" becomes 255, 136 and 0, since 8 * 16 + 8 = 136.
    const auto twice = [&](std::size_t at) { return HexDigit(hex[at]) * 16 + HexDigit(hex[at]); };
    const auto pair = [&](std::size_t at) { return HexDigit(hex[at]) * 16 + HexDigit(hex[at + 1]); };
    const auto n = hex.size();
    // The bound of five keeps pair(4), which reads index 5, inside the text.
    if (n <= 5) {
        return {channel(twice(0)), channel(twice(1)), channel(twice(2)), n == 4 ? channel(twice(3)) : 1.0f};
    }
    return {channel(pair(0)), channel(pair(2)), channel(pair(4)), n == 8 ? channel(pair(6)) : 1.0f};
}

std::string StringExtensions::Nicify(std::string_view s) {
    if (s.empty()) return {};
    // The cast matters: toupper is undefined for negative values other than EOF, and a non-ASCII
    // byte may be negative as a char.
    std::string nice(1, char(std::toupper(static_cast<unsigned char>(s[0]))));
    for (std::size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        const char p = s[i - 1];
        if (c == '_') {
            nice += ' ';
            continue;
        }
        // A word starts at a capital, and a number at its first digit.
        const bool starts = IsUpper(c) || (runtime::IsDigit(c) && !runtime::IsDigit(p));
        // `p` is the source character, so after an underscore, already written as a space, no
        // second space follows. "level12" becomes "Level 12" because the 2 follows a digit, while
        // each capital in a run gets its own space.
        if (starts && p != ' ' && p != '_') nice += ' ';
        nice += c;
    }
    return nice;
}

std::string StringExtensions::Parent(std::string_view dir) {
    if (dir.size() <= 1) return std::string(dir);
    const char separator = dir.find('/') != std::string_view::npos ? '/' : '\\';
    const auto last = dir.rfind(separator);
    if (last == std::string_view::npos) return std::string(dir);
    // With a trailing separator the search restarts before it, and the parent keeps its own:
    // "a/b/" gives "a/", but "a/b" gives "a". If nothing lies further up, the path comes back
    // unchanged, as for "a/".
    if (last + 1 == dir.size()) {
        const auto before = last == 0 ? std::string_view::npos : dir.rfind(separator, last - 1);
        return before == std::string_view::npos ? std::string(dir) : std::string(dir.substr(0, before + 1));
    }
    return std::string(dir.substr(0, last));
}

std::string StringExtensions::FileOrDirectoryName(std::string_view path) {
    if (path.size() <= 1) return std::string(path);
    auto slash = LastIndexOfAnySlash(path);
    const auto dot = path.rfind('.');
    // Only a dot after the last separator starts an extension, so in "a.b/c" nothing is cut. This
    // runs before the trailing separator is removed, so "dir.v2/" keeps its dot and gives
    // "dir.v2", while "dir.v2" gives "dir".
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) path = path.substr(0, dot);
    if (slash != std::string_view::npos && slash + 1 == path.size()) {
        path.remove_suffix(1);
        slash = LastIndexOfAnySlash(path);
    }
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// An empty `failure` is the caller's only sign of success, because a null value can also be a
// valid result.
runtime::Value StringExtensions::detail::Evaluate(std::string_view path, const runtime::Value& obj,
                                                  std::string& failure) {
    constexpr runtime::MemberFilter kPublicInstance = {.nonPublicMembers = false, .staticMembers = false};
    constexpr runtime::MemberFilter kPublicStatic = {.nonPublicMembers = false, .instanceMembers = false};
    const auto parts = runtime::Split(path, '.');
    try {
        if (!obj.IsNull()) {
            auto current = obj;
            for (const auto& part : parts) {
                // Tested before each step, not after the last, so a path may end in null but not
                // pass through it.
                if (current.IsNull()) throw runtime::KeyError(runtime::Format("'{0}' is reached from nothing.", part));
                // The type is looked up again for each value on the way, since every member can
                // lead to another type.
                const auto* type = runtime::TypeOf(current.TypeId());
                const auto* member = type ? type->FindData(part, kPublicInstance) : nullptr;
                if (!member) throw runtime::KeyError(runtime::Format("No public member '{0}'.", part));
                current = member->Invoke(current);
            }
            return current;
        }
        std::string typeName;
        // Joins all parts but the last: "A.B.C" looks for the type "A.B" and then its static
        // member "C".
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) typeName += (i ? "." : "") + parts[i];
        const auto* type = runtime::FindType(typeName);
        if (!type) throw runtime::KeyError("Type " + typeName + " could not be found in any of the domain assemblies");
        const auto* member = type->FindData(parts.back(), kPublicStatic);
        if (!member) throw runtime::KeyError(runtime::Format("No public static member '{0}'.", parts.back()));
        return member->Invoke({});
    } catch (const std::exception& error) {
        failure = error.what();
        return {};
    }
}

void StringExtensions::detail::LogFailure(const std::string& failure) {
    runtime::LogError("EvalAsProperty error (" + failure + ")\n");
}

std::string BytesExpand::ToHex(std::uint8_t b) { return runtime::Format("{0:X2}", b); }

// Upper case, to agree with the single-byte overload: 0x0A gives "0A" in both.
std::string BytesExpand::ToHex(runtime::ByteView bytes) { return runtime::ToUpper(runtime::ToHex(bytes)); }

std::string BytesExpand::ToHex(runtime::ByteView bytes, std::string_view format) {
    std::string text;
    for (const auto byte : bytes) text += runtime::FormatNumber(byte, format);
    return text;
}

std::string BytesExpand::ToHex(runtime::ByteView bytes, int offset, int count) {
    return ToHex(Range(bytes, offset, count));
}

std::string BytesExpand::ToStr(runtime::ByteView bytes) {
    // Decoded, not merely copied: a byte that starts no valid sequence becomes U+FFFD, so the result is always text.
    const auto raw = runtime::AsText(bytes);
    std::string text;
    // Only a first estimate: U+FFFD takes three bytes, so replacing bad bytes can make the result
    // longer than the input.
    text.reserve(raw.size());
    // The loop has no step of its own because NextCodePoint moves `at` forward.
    for (std::size_t at = 0; at < raw.size();) runtime::AppendCodePoint(text, runtime::NextCodePoint(raw, at));
    return text;
}

std::string BytesExpand::ToStr(runtime::ByteView bytes, int index, int count) {
    // The slice is taken in bytes before decoding, so a range that cuts through a multi-byte
    // character does not recover it.
    return ToStr(Range(bytes, index, count));
}

void BytesExpand::WriteTo(std::span<std::uint8_t> bytes, int offset, std::uint32_t num) {
    if (offset < 0 || std::size_t(offset) + 4 > bytes.size()) throw runtime::RangeError("The number does not fit.");
    // Shifting makes the order independent of the machine: 0x11223344 is stored as 44 33 22 11.
    for (std::size_t i = 0; i < 4; ++i) bytes[std::size_t(offset) + i] = std::uint8_t(num >> (8 * i));
}

}  // namespace Zorn::Core
