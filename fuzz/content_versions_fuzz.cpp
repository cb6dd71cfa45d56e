/*
 * Parses build versions from JSON text, looks up each entry by name and serializes the whole
 * again.
 */
#include "content/versions/build_versions.h"
#include "runtime/files.h"
#include "support/target.h"

void Fuzz(runtime::ByteView input) {
    const auto versions = zorn::asset::BuildVersions::FromJson(runtime::DecodeText(input));
    for (const auto& entry : versions.data) static_cast<void>(versions.Get(entry.name));
    static_cast<void>(versions.ToJson());
}
