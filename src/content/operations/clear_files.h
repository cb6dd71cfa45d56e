#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "content/operations/operation.h"

namespace zorn::asset {

/// Deletes files one by one. A missing file is skipped; one that cannot be deleted fails the operation.
class ClearFiles : public Operation {
public:
    /// The paths still to delete.
    std::deque<std::string> files;

    /// Before each file, with its path.
    runtime::Delegate<void(ClearFiles&, const std::string&)> updated;

    /// How many files there were at the start, and how many have been dealt with.
    [[nodiscard]] std::int32_t max() const { return mMax; }
    [[nodiscard]] std::int32_t id() const { return mMax - static_cast<std::int32_t>(files.size()); }

    void Start() override;

private:
    void Update() override;
    void DeleteFirst();

    std::int32_t mMax = 0;
};

}  // namespace zorn::asset
