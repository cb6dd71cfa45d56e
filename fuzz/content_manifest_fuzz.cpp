/*
 * Builds a manifest from JSON text, then queries the bundle and dependencies of each asset and the
 * assets of each directory, discarding the answers.
 */
#include "content/versions/manifest.h"
#include "runtime/files.h"
#include "support/target.h"

void Fuzz(runtime::ByteView input) {
    const zorn::asset::Manifest manifest(zorn::asset::ManifestRecord::FromJson(runtime::DecodeText(input)));
    for (const auto& path : manifest.GetAssets()) {
        const auto bundle = manifest.GetBundle(path);
        static_cast<void>(manifest.GetDependencies(bundle.get()));
    }
    for (const auto& dir : manifest.dirs()) static_cast<void>(manifest.GetAssetsWithDirectory(dir, true));
}
