#include "engine/device/typed_preferences.h"

#include <fmt/format.h>

#include "runtime/log.h"

namespace engine {
namespace {

using runtime::ByteReader;
using runtime::ByteWriter;

constexpr int kEncryptedFlag = 0x100;

void Write(ByteWriter& writer, runtime::Plain auto value) { writer.Write(value); }
void Write(ByteWriter& writer, bool value) { writer.Write<std::uint8_t>(value); }
void Write(ByteWriter& writer, const std::string& text) { writer.WritePrefixedText(text); }

template <class T>
void Write(ByteWriter& writer, const std::vector<T>& items) {
    writer.WriteVarUint(items.size()).template WriteArray<T>(items);
}

template <class T>
void Write(ByteWriter& writer, const PreferenceMap<T>& map) {
    writer.WriteVarUint(map.size());
    for (const auto& [key, value] : map) Write(writer.WritePrefixedText(key), value);
}

template <runtime::Plain T>
void Read(ByteReader& reader, T& value) {
    value = reader.Read<T>();
}

void Read(ByteReader& reader, bool& value) { value = reader.Read<std::uint8_t>() != 0; }
void Read(ByteReader& reader, std::string& text) { text = reader.ReadPrefixedText(); }

template <class T>
void Read(ByteReader& reader, std::vector<T>& items) {
    items = reader.ReadArray<T>(reader.ReadVarUint());
}

template <class T>
void Read(ByteReader& reader, PreferenceMap<T>& map) {
    PreferenceMap<T> entries;
    for (auto count = reader.ReadVarUint(); count > 0; --count) {
        Read(reader, entries[std::string(reader.ReadPrefixedText())]);
    }
    map = std::move(entries);
}

/// Ties encrypted bytes to their entry, so that they cannot be moved to another.
std::string Label(const PreferenceFile::Key& key) { return fmt::format("{}:{}", key.second, key.first); }

}  // namespace

TypedPreferences::TypedPreferences(const std::filesystem::path& folder)
    : mFile(folder / "typed_preferences.db"), mKeyPath(folder / "typed_preferences.key") {}

PreferenceFile::Key TypedPreferences::KeyOf(std::string_view name, const PreferenceValue& value, bool encrypted) {
    return {std::string(name), static_cast<int>(value.index()) | (encrypted ? kEncryptedFlag : 0)};
}

bool TypedPreferences::Store(std::string_view name, const PreferenceValue& value, bool encrypted) {
    const auto key = KeyOf(name, value, encrypted);
    ByteWriter writer;
    std::visit([&](const auto& typed) { Write(writer, typed); }, value);
    return runtime::Guarded(
        [&] { mFile.Set(key, encrypted ? EncryptionKey().Seal(writer.View(), Label(key)) : writer.Take()); });
}

void TypedPreferences::Load(std::string_view name, PreferenceValue& value, bool encrypted) {
    const auto key = KeyOf(name, value, encrypted);
    const auto* stored = mFile.Find(key);
    if (!stored) return;
    try {
        const auto bytes = encrypted ? EncryptionKey().Open(*stored, Label(key)) : *stored;
        ByteReader reader(bytes);
        std::visit([&](auto& typed) { Read(reader, typed); }, value);
    } catch (const runtime::Error& error) {
        runtime::LogError(fmt::format("Cannot read the preference '{}': {}", name, error.what()));
    }
}

const InstallationKey& TypedPreferences::EncryptionKey() {
    if (!mEncryptionKey) mEncryptionKey.emplace(mKeyPath);
    return *mEncryptionKey;
}

}  // namespace engine
