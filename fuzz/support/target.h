#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/bytes.h"

/// What each `*_fuzz.cpp` defines: feeds `input` to one reader. It may refuse it with a runtime::Error or an error in
/// the log, which is silenced; anything else that it throws is a finding.
void Fuzz(runtime::ByteView input);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
