/*
 * Turns bytes in a named encoding into UTF-8 by way of iconv. Empty or UTF-8 names and marked text
 * go to the overload that takes no name; the rest is converted in a loop that enlarges the output
 * when it is full and puts a replacement character where the input is invalid. A second pass
 * without input then flushes the converter.
 */
#include "runtime/text_encoding.h"

#include <cerrno>
#include <memory>

#include <fmt/format.h>
#include <iconv.h>

#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/text.h"

namespace runtime {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool HasByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") || text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
}

bool IsUtf8(std::string_view encoding) {
    const auto name = ToLower(encoding);
    return name == "utf-8" || name == "utf8";
}

struct CloseConverter {
    void operator()(void* converter) const { iconv_close(static_cast<iconv_t>(converter)); }
};

}  // namespace

std::string DecodeText(ByteView bytes, std::string_view encoding) {
    const auto raw = AsText(bytes);
    if (encoding.empty() || IsUtf8(encoding) || HasByteOrderMark(raw)) return DecodeText(bytes);

    // iconv_open needs a terminated string, which a view does not promise, hence the copy.
    auto* const opened = iconv_open("UTF-8", std::string(encoding).c_str());
    if (opened == reinterpret_cast<iconv_t>(-1)) {
        throw ArgumentError(fmt::format("There is no text encoding \"{}\".", encoding));
    }
    // Closes the converter on every way out, including the exceptions thrown below.
    const std::unique_ptr<void, CloseConverter> converter(opened);

    // A first guess, not a limit: 10 bytes get room for 36. The fixed part keeps the size above
    // zero, without which doubling would never help.
    std::string text(bytes.size() * 2 + 16, '\0');
    // iconv takes a pointer to mutable bytes, but does not write through it.
    auto* in = const_cast<char*>(raw.data());
    std::size_t inLeft = raw.size();
    std::size_t written = 0;
    const auto convert = [&](char** from, std::size_t* fromLeft) {
        while (true) {
            // Worked out anew each round, because resizing may have moved the buffer.
            char* out = text.data() + written;
            std::size_t outLeft = text.size() - written;
            const auto result = iconv(opened, from, fromLeft, &out, &outLeft);
            // Updated before the result is looked at, since iconv may have converted part of the
            // input before it failed.
            written = text.size() - outLeft;
            if (result != static_cast<std::size_t>(-1)) return;
            if (errno == E2BIG) {
                text.resize(text.size() * 2);
            } else if (fromLeft == nullptr) {
                // While flushing there is no input to skip, so an error other than a full buffer
                // cannot be passed over.
                throw FormatError(fmt::format("Text in {} cannot be decoded.", encoding));
            } else {
                // With fewer than three bytes left, replace lengthens the string, so the mark fits
                // in any case.
                text.replace(written, kReplacement.size(), kReplacement);
                written += kReplacement.size();
                if (text.size() - written < 16) text.resize(text.size() * 2);
                if (errno == EILSEQ) {
                    ++*from;
                    --*fromLeft;
                } else {
                    // A sequence cut short by the end of the bytes.
                    *fromLeft = 0;
                    return;
                }
            }
        }
    };
    convert(&in, &inLeft);
    // Stateful encodings may owe a last sequence.
    convert(nullptr, nullptr);
    // Cuts off the unused rest of the buffer.
    text.resize(written);
    return text;
}

}  // namespace runtime
