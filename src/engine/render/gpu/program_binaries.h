#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "runtime/bytes.h"

namespace engine::gpu {

/// Linked programs kept from one start to the next as the driver gives them, one file each in the application's cache
/// folder: a software renderer takes some ten milliseconds to link a program from its text, and a fraction of one to
/// take back its binary. Main thread only.
///
/// A file is named by a digest of the driver and of the program's texts, which it holds too, beside a digest of the
/// binary. One that is damaged, that was kept for another driver or other texts, or that the driver refuses, is
/// deleted, so that the program is linked from its text and kept anew. Nothing is kept while the driver offers no
/// binary format or the application has no cache folder, and a file that cannot be written is only logged.
namespace program_binaries {

/// Whether `program`, which has nothing attached, is now linked from the binary kept for `texts`.
bool Load(unsigned program, std::span<const std::string> texts);

/// Keeps the binary of `program`, which was just linked from `texts`.
void Keep(unsigned program, std::span<const std::string> texts);

/// Where the binary of `texts` is kept; empty if nothing is.
[[nodiscard]] std::filesystem::path PathOf(std::span<const std::string> texts);

/// What a kept file holds; exposed for the tests, which write one by hand.
struct Kept {
    runtime::Bytes key;  ///< the digest of the driver and the texts
    unsigned format = 0;
    runtime::Bytes binary;
};

[[nodiscard]] runtime::Bytes Encode(const Kept& kept);

/// Throws FormatError for a file that is damaged or of another layout.
[[nodiscard]] Kept Decode(runtime::ByteView file);

}  // namespace program_binaries
}  // namespace engine::gpu
