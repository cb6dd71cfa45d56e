/*
 * Offers typed reads, writes and deletes of preferences under a prefix, once for the current user
 * and once for the device. Each public method settles the value type and passes through Set, Get
 * or Delete, which build the full key and call the shared TypedPreferences. The two facades differ
 * in their prefix alone, which PrefsFacade asks of its template argument at each call. The user's
 * key therefore has to be set before that user's entries are read or written.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/typed_preferences.h"

namespace Game {
namespace detail {

/// The operations that both preference facades offer: each puts `Facade::UserPrimaryKey()` before the name and
/// forwards to the application's typed preferences, where an entry is read and deleted only as the type it was
/// written as, and only with the `encrypted` setting it was written with. Main thread only.
template <class Facade>
class PrefsFacade {
public:
    template <class T>
    using Map = engine::PreferenceMap<T>;

    // Set deduces the stored type from `value`, so the parameter type decides how the entry can be
    // read back.
    static bool SetInt(std::string_view name, std::int32_t value, bool encrypted = false) {
        return Set(name, value, encrypted);
    }
    // In a call with two arguments the type of the second picks the overload: GetInt(name, true)
    // reads an encrypted entry, while GetInt(name, 1) has 1 as its default.
    [[nodiscard]] static std::int32_t GetInt(std::string_view name, bool encrypted = false) {
        return Get<std::int32_t>(name, 0, encrypted);
    }
    [[nodiscard]] static std::int32_t GetInt(std::string_view name, std::int32_t defaultValue, bool encrypted = false) {
        return Get(name, defaultValue, encrypted);
    }
    static void DeleteInt(std::string_view name, bool encrypted = false) { Delete<std::int32_t>(name, encrypted); }

    static bool SetFloat(std::string_view name, float value, bool encrypted = false) {
        return Set(name, value, encrypted);
    }
    // Get needs the explicit type: from the 0 it would deduce int and ask for an integer entry.
    [[nodiscard]] static float GetFloat(std::string_view name, bool encrypted = false) {
        return Get<float>(name, 0, encrypted);
    }
    // With two arguments the default must be a float, such as 1.0f. An int or a double converts
    // equally well to float and to bool, which makes the call ambiguous.
    [[nodiscard]] static float GetFloat(std::string_view name, float defaultValue, bool encrypted = false) {
        return Get(name, defaultValue, encrypted);
    }
    static void DeleteFloat(std::string_view name, bool encrypted = false) { Delete<float>(name, encrypted); }

    static bool SetBool(std::string_view name, bool value, bool encrypted = false) {
        return Set(name, value, encrypted);
    }
    [[nodiscard]] static bool GetBool(std::string_view name, bool encrypted = false) {
        return Get<bool>(name, false, encrypted);
    }
    // `encrypted` has no default value here, because GetBool(name, true) would then fit both
    // overloads. Two arguments mean the flag; a default value takes three, as in GetBool(name,
    // true, false).
    [[nodiscard]] static bool GetBool(std::string_view name, bool defaultValue, bool encrypted) {
        return Get(name, defaultValue, encrypted);
    }
    static void DeleteBool(std::string_view name, bool encrypted = false) { Delete<bool>(name, encrypted); }

    static bool SetString(std::string_view name, std::string value, bool encrypted = false) {
        return Set(name, std::move(value), encrypted);
    }
    // The type is spelled out because an empty braced default gives the compiler nothing to deduce
    // it from.
    [[nodiscard]] static std::string GetString(std::string_view name, bool encrypted = false) {
        return Get<std::string>(name, {}, encrypted);
    }
    [[nodiscard]] static std::string GetString(std::string_view name, std::string defaultValue,
                                               bool encrypted = false) {
        return Get(name, std::move(defaultValue), encrypted);
    }
    /// So that a literal default is not taken for the `encrypted` flag.
    [[nodiscard]] static std::string GetString(std::string_view name, const char* defaultValue,
                                               bool encrypted = false) {
        return Get(name, std::string(defaultValue), encrypted);
    }
    static void DeleteString(std::string_view name, bool encrypted = false) { Delete<std::string>(name, encrypted); }

    // Pass a typed vector: a bare list such as {1, 2} fits both SetArray overloads and does not
    // compile.
    static bool SetArray(std::string_view name, std::vector<float> value, bool encrypted = false) {
        return Set(name, std::move(value), encrypted);
    }
    static bool SetArray(std::string_view name, std::vector<std::int32_t> value, bool encrypted = false) {
        return Set(name, std::move(value), encrypted);
    }

    // The constraint rejects at compile time a value type whose map is no preference type. Read
    // and delete with the methods of the same T: a map of std::int64_t goes with GetDictStringLong
    // and DeleteDictStringLong, not with the Int ones.
    template <class T>
        requires engine::PreferenceType<Map<T>>
    static bool SetDict(std::string_view name, Map<T> value, bool encrypted = false) {
        return Set(name, std::move(value), encrypted);
    }

    // NOLINTBEGIN(bugprone-macro-parentheses): T is a type, which cannot be put in parentheses
#define ZORN_PREFS_DICT(Suffix, T)                                                                     \
    [[nodiscard]] static Map<T> GetDictString##Suffix(std::string_view name, bool encrypted = false) { \
        return Get<Map<T>>(name, {}, encrypted);                                                       \
    }                                                                                                  \
    [[nodiscard]] static Map<T> GetDictString##Suffix(std::string_view name, Map<T> defaultValue,      \
                                                      bool encrypted = false) {                        \
        return Get(name, std::move(defaultValue), encrypted);                                          \
    }                                                                                                  \
    static void DeleteDictString##Suffix(std::string_view name, bool encrypted = false) {              \
        Delete<Map<T>>(name, encrypted);                                                               \
    }
    // NOLINTEND(bugprone-macro-parentheses)
    ZORN_PREFS_DICT(String, std::string)
    ZORN_PREFS_DICT(Int, std::int32_t)
    ZORN_PREFS_DICT(Float, float)
    ZORN_PREFS_DICT(Long, std::int64_t)
    ZORN_PREFS_DICT(Double, double)
    ZORN_PREFS_DICT(Bool, bool)
#undef ZORN_PREFS_DICT

    /// Writes the entries to disk now.
    static void Save() { engine::TypedPreferences::Instance().Save(); }

private:
    // Builds the key anew at each call, so a change of user takes effect with the next operation.
    // In SystemPrefsUtils the name "volume" becomes "System/volume".
    [[nodiscard]] static std::string Key(std::string_view name) { return Facade::UserPrimaryKey() + std::string(name); }

    template <class T>
    static bool Set(std::string_view name, T value, bool encrypted) {
        return engine::TypedPreferences::Instance().Set<T>(Key(name), std::move(value), encrypted);
    }

    // T selects the type of entry to look for as well as the result, so it must be the type used
    // in Set.
    template <class T>
    [[nodiscard]] static T Get(std::string_view name, T fallback, bool encrypted) {
        return engine::TypedPreferences::Instance().Get<T>(Key(name), std::move(fallback), encrypted);
    }

    // No argument carries T, so the caller has to name it.
    template <class T>
    static void Delete(std::string_view name, bool encrypted) {
        engine::TypedPreferences::Instance().Delete<T>(Key(name), encrypted);
    }
};

}  // namespace detail

/// Per-user preferences, under the current user's key: "1001/zorn.project" once the key is 1001, and the bare name
/// until a key is set.
class UserPrefsUtils : public detail::PrefsFacade<UserPrefsUtils> {
public:
    // Entries written under the former prefix stay there and are not moved. An empty key gives the
    // prefix "/", which is not the same as having no key set. The key "System" would share its
    // entries with SystemPrefsUtils.
    static void SetUserPrimaryKey(std::string_view key) { sPrefix = std::string(key) + "/"; }

    /// With its trailing "/"; empty until a key is set.
    [[nodiscard]] static const std::string& UserPrimaryKey() { return sPrefix; }

private:
    static inline std::string sPrefix;
};

/// Preferences of the device, whoever plays, under "System/".
class SystemPrefsUtils : public detail::PrefsFacade<SystemPrefsUtils> {
public:
    // Has the same name as in UserPrefsUtils because PrefsFacade::Key calls it on either class.
    // The string is built on the first call, and the reference stays valid afterwards.
    [[nodiscard]] static const std::string& UserPrimaryKey() {
        static const std::string prefix = "System/";
        return prefix;
    }
};

}  // namespace Game
