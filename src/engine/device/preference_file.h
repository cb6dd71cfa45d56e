#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "runtime/bytes.h"

namespace engine {

/// The SQLite file beneath a preference store: bytes by name and type. It is read whole when opened, and changes stay
/// in memory until Save. A file that cannot be read is logged and counts as empty; a damaged one is also moved aside.
class PreferenceFile {
public:
    using Key = std::pair<std::string, int>;

    explicit PreferenceFile(std::filesystem::path path);

    /// Null if there is no such entry; valid until the entry changes.
    [[nodiscard]] const runtime::Bytes* Find(const Key& key) const;
    void Set(const Key& key, runtime::Bytes value);
    void Erase(const Key& key);

    /// Writes all changes or, if it fails or the process is killed, none. A failure is logged, and the changes are
    /// kept for the next call.
    bool Save();

private:
    void Load();
    void WriteChanges() const;

    std::filesystem::path mPath;
    std::map<Key, runtime::Bytes> mEntries;
    std::set<Key> mChanged;
};

}  // namespace engine
