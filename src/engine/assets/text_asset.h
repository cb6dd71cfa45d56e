#pragma once

#include <string>
#include <utility>

#include "engine/scene/object.h"
#include "runtime/bytes.h"
#include "runtime/files.h"

namespace engine {

/// A file's bytes as they are: what every file loads as whose extension no other asset kind has taken.
class TextAsset final : public Object {
public:
    TextAsset(std::string name, runtime::Bytes bytes) : Object(std::move(name)), mBytes(std::move(bytes)) {}

    /// Empty once the asset is destroyed.
    [[nodiscard]] const runtime::Bytes& Bytes() const { return mBytes; }

    /// As UTF-8, without a byte-order mark.
    [[nodiscard]] std::string Text() const { return runtime::DecodeText(mBytes); }

private:
    void Dismantle() override { mBytes = runtime::Bytes(); }

    runtime::Bytes mBytes;
};

}  // namespace engine
