#include "engine/device/preference_file.h"

#include <memory>

#include <fmt/format.h>
#include <sqlite3.h>

#include "runtime/files.h"
#include "runtime/log.h"

namespace engine {
namespace {

constexpr int kLockWaitMilliseconds = 2000;

class DamagedFileError : public runtime::IoError {
public:
    using IoError::IoError;
};

/// A connection; closing it rolls back a transaction that is still open.
class Database {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    explicit Database(const std::filesystem::path& path) : mPath(path) {
        sqlite3* connection = nullptr;
        const int result = sqlite3_open(path.c_str(), &connection);
        mConnection.reset(connection);
        Check(result);
        sqlite3_busy_timeout(connection, kLockWaitMilliseconds);
        Run("CREATE TABLE IF NOT EXISTS entries (name TEXT, type INTEGER, value BLOB, PRIMARY KEY (name, type)) "
            "WITHOUT ROWID");
    }

    void Run(const char* sql) const { Check(sqlite3_exec(mConnection.get(), sql, nullptr, nullptr, nullptr)); }

    [[nodiscard]] Statement Prepare(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(mConnection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// Returns whether there is a row to read.
    bool Step(const Statement& statement) const { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        const auto message = fmt::format("Cannot use the preferences {}: {}", mPath.string(), sqlite3_errstr(result));
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedFileError(message);
        throw runtime::IoError(message);
    }

private:
    std::filesystem::path mPath;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> mConnection{nullptr, sqlite3_close};
};

runtime::ByteView Column(const Database::Statement& row, int column) {
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(row.get(), column));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(row.get(), column))};
}

}  // namespace

PreferenceFile::PreferenceFile(std::filesystem::path path) : mPath(std::move(path)) {
    if (!runtime::FileExists(mPath)) return;
    try {
        Load();
    } catch (const DamagedFileError& error) {
        runtime::LogException(error);
        std::error_code ignored;
        std::filesystem::rename(mPath, mPath.string() + ".damaged", ignored);
        // What was read before the damage goes into the new file.
        for (const auto& [key, value] : mEntries) mChanged.insert(key);
    } catch (const runtime::IoError& error) {
        runtime::LogException(error);
    }
}

const runtime::Bytes* PreferenceFile::Find(const Key& key) const {
    const auto entry = mEntries.find(key);
    return entry == mEntries.end() ? nullptr : &entry->second;
}

void PreferenceFile::Set(const Key& key, runtime::Bytes value) {
    if (const auto* current = Find(key); current && *current == value) return;
    mEntries[key] = std::move(value);
    mChanged.insert(key);
}

void PreferenceFile::Erase(const Key& key) {
    if (mEntries.erase(key) > 0) mChanged.insert(key);
}

bool PreferenceFile::Save() {
    if (mChanged.empty()) return true;
    if (!runtime::Guarded([this] { WriteChanges(); })) return false;
    mChanged.clear();
    return true;
}

void PreferenceFile::Load() {
    const Database database(mPath);
    const auto rows = database.Prepare("SELECT name, type, value FROM entries");
    while (database.Step(rows)) {
        const auto value = Column(rows, 2);
        const Key key(runtime::AsText(Column(rows, 0)), sqlite3_column_int(rows.get(), 1));
        mEntries[key].assign(value.begin(), value.end());
    }
}

void PreferenceFile::WriteChanges() const {
    std::filesystem::create_directories(mPath.parent_path());
    const Database database(mPath);
    const auto put = database.Prepare("INSERT OR REPLACE INTO entries VALUES (?1, ?2, ?3)");
    const auto erase = database.Prepare("DELETE FROM entries WHERE name = ?1 AND type = ?2");

    database.Run("BEGIN IMMEDIATE");
    for (const auto& key : mChanged) {
        const auto& [name, type] = key;
        const auto* value = Find(key);
        const auto& statement = value ? put : erase;
        database.Check(sqlite3_bind_text64(statement.get(), 1, name.data(), name.size(), SQLITE_STATIC, SQLITE_UTF8));
        database.Check(sqlite3_bind_int(statement.get(), 2, type));
        if (value) database.Check(sqlite3_bind_blob64(statement.get(), 3, value->data(), value->size(), SQLITE_STATIC));
        database.Step(statement);
        sqlite3_reset(statement.get());
    }
    database.Run("COMMIT");
}

}  // namespace engine
