/*
 * Opens the input as a bundle and reads each entry it lists.
 */
#include "engine/assets/bundle_file.h"
#include "support/target.h"

void Fuzz(runtime::ByteView input) {
    const engine::BundleFile bundle(runtime::Bytes(input.begin(), input.end()));
    for (const auto& entry : bundle.Entries()) static_cast<void>(bundle.Read(entry));
}
