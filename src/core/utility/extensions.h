#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/values.h"
#include "runtime/bytes.h"
#include "runtime/format.h"
#include "runtime/types.h"

/// Extensions of texts, text builders and byte arrays for the gameplay scripts; each takes the extended value first.
/// Text indices count UTF-8 bytes. Any thread.
namespace Zorn::Core {

namespace StringExtensions {

/// Also true for blanks alone when `trimSpaces`.
[[nodiscard]] bool IsNullOrEmpty(std::string_view s, bool trimSpaces = true);

/// Whether the dotted version `s` is lower than `version`. ArgumentError "Invalid" when they have different numbers
/// of parts, FormatError for a part that is no number.
[[nodiscard]] bool VersionIsMinorThan(std::string_view s, std::string_view version);

/// From 3, 4, 6 or 8 hex digits of either case, after an optional "#". FormatError for a character that is no digit,
/// RangeError for fewer than three digits.
[[nodiscard]] engine::Color HexToColor(std::string_view hex);

/// "myVariableName" as "My Variable Name", "player_2" as "Player 2".
[[nodiscard]] std::string Nicify(std::string_view s);

/// The path without its last component; a trailing separator stays.
[[nodiscard]] std::string Parent(std::string_view dir);

/// The last component without its extension.
[[nodiscard]] std::string FileOrDirectoryName(std::string_view path);

/// The value at the dotted member path: from `obj`, public properties before public fields; without `obj`, a static
/// member of the type that the path names before its last part. Never throws: a failure, logged if `logErrors`, gives
/// `T`'s empty value.
template <class T>
[[nodiscard]] T EvalAsProperty(std::string_view s, const runtime::Value& obj = {}, bool logErrors = false);

namespace detail {
/// The value, or a failure's text.
[[nodiscard]] runtime::Value Evaluate(std::string_view path, const runtime::Value& obj, std::string& failure);
void LogFailure(const std::string& failure);
}  // namespace detail

template <class T>
T EvalAsProperty(std::string_view s, const runtime::Value& obj, bool logErrors) {
    std::string failure;
    auto value = detail::Evaluate(s, obj, failure);
    if (failure.empty() && !value.IsNull()) {
        if (auto converted = value.TryAs<T>()) return std::move(*converted);
        failure = runtime::Format("The value at '{0}' is of another type.", s);
    }
    if (!failure.empty() && logErrors) detail::LogFailure(failure);
    return T();
}

}  // namespace StringExtensions

/// One-letter chaining on a text that is being built.
namespace StringBuilderExpand {

template <class... Args>
std::string& F(std::string& rSelf, std::string_view format, const Args&... param) {
    return rSelf += runtime::Format(format, param...);
}

inline std::string& A(std::string& rSelf, std::string_view text) { return rSelf += text; }
inline std::string& T(std::string& rSelf, int nCount) { return rSelf.append(std::size_t(std::max(nCount, 0)), '\t'); }
inline std::string& S(std::string& rSelf, int nCount) { return rSelf.append(std::size_t(std::max(nCount, 0)), ' '); }
inline std::string& L(std::string& rSelf, int nCount) { return rSelf.append(std::size_t(std::max(nCount, 0)), '\n'); }
inline std::string& N(std::string& rSelf) { return rSelf += '\n'; }

}  // namespace StringBuilderExpand

namespace BytesExpand {

[[nodiscard]] std::string ToHex(std::uint8_t b);
[[nodiscard]] std::string ToHex(runtime::ByteView bytes);
/// Each byte by a numeric format such as "x2".
[[nodiscard]] std::string ToHex(runtime::ByteView bytes, std::string_view format);
/// RangeError for a range outside the bytes.
[[nodiscard]] std::string ToHex(runtime::ByteView bytes, int offset, int count);

/// Decoded as UTF-8, a byte that starts no valid sequence as U+FFFD; RangeError for a range outside the bytes.
[[nodiscard]] std::string ToStr(runtime::ByteView bytes);
[[nodiscard]] std::string ToStr(runtime::ByteView bytes, int index, int count);
[[nodiscard]] inline std::string Utf8ToStr(runtime::ByteView bytes) { return ToStr(bytes); }
[[nodiscard]] inline std::string Utf8ToStr(runtime::ByteView bytes, int index, int count) {
    return ToStr(bytes, index, count);
}

/// Writes `num` at `offset`, least significant byte first. RangeError if it does not fit.
void WriteTo(std::span<std::uint8_t> bytes, int offset, std::uint32_t num);

}  // namespace BytesExpand
}  // namespace Zorn::Core
