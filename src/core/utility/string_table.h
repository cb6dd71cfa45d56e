#pragma once

#include <string>

#include "core/containers/dict.h"
#include "runtime/bytes.h"

/// A string table in the published binary object format MS-NRBF: the records that one text-to-text table needs, and
/// no others. The language files travel this way, compressed (see gzip_tools.h). Any thread.
namespace Zorn::Core {

using StringTable = Dict<std::string, std::string>;

/// The table as the record stream of a serialised dictionary of texts: header, the table's class with the members
/// "Version", "Comparer", "HashSize" and "KeyValuePairs", its comparer, the array of pairs with "key" and "value", and
/// the end. A text that repeats is written once and referred to after that.
[[nodiscard]] runtime::Bytes WriteStringTable(const StringTable& table);

/// Reads what WriteStringTable writes, and what other writers of the format write for such a table: members are
/// matched by name, references may point forward, and an empty table may come without its "KeyValuePairs".
/// FormatError for anything else, before allocating more than the bytes can hold.
[[nodiscard]] StringTable ReadStringTable(runtime::ByteView bytes);

}  // namespace Zorn::Core
