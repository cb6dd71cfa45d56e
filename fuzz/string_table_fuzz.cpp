/*
 * Reads the input as a string table and drops the result.
 */
#include "core/utility/string_table.h"
#include "support/target.h"

void Fuzz(runtime::ByteView input) { (void)Zorn::Core::ReadStringTable(input); }
