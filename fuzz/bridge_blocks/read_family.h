/*
 * Defines ReadFamily for the files that instantiate it.
 */
#pragma once

#include "bridge_blocks/read.h"

namespace bridge_blocks {

template <class Messages>
void ReadFamily(runtime::ByteView input) {
    static constexpr auto kReaders = ReadersOf(Messages());
    if (input.empty()) return;
    // With 5 readers, a byte of 12 picks index 2.
    kReaders[input[0] % kReaders.size()](input.subspan(1));
}

}  // namespace bridge_blocks
