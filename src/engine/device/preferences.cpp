#include "engine/device/preferences.h"

namespace engine {
namespace {

PreferenceFile::Key IntKey(std::string_view name) { return {std::string(name), 0}; }
PreferenceFile::Key StringKey(std::string_view name) { return {std::string(name), 1}; }

}  // namespace

Preferences::Preferences(const std::filesystem::path& folder) : mFile(folder / "preferences.db") {}

bool Preferences::HasKey(std::string_view name) const {
    return mFile.Find(IntKey(name)) || mFile.Find(StringKey(name));
}

std::int32_t Preferences::GetInt(std::string_view name, std::int32_t fallback) const {
    const auto* bytes = mFile.Find(IntKey(name));
    if (!bytes || bytes->size() != sizeof(std::int32_t)) return fallback;
    return runtime::ByteReader(*bytes).Read<std::int32_t>();
}

std::string Preferences::GetString(std::string_view name, std::string_view fallback) const {
    const auto* bytes = mFile.Find(StringKey(name));
    return std::string(bytes ? runtime::AsText(*bytes) : fallback);
}

void Preferences::SetInt(std::string_view name, std::int32_t value) {
    mFile.Erase(StringKey(name));
    mFile.Set(IntKey(name), runtime::ByteWriter().Write(value).Take());
}

void Preferences::SetString(std::string_view name, std::string_view value) {
    mFile.Erase(IntKey(name));
    mFile.Set(StringKey(name), runtime::ToBytes(value));
}

}  // namespace engine
