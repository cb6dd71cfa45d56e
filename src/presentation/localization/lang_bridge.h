#pragma once

#include <span>
#include <string>
#include <vector>

#include "runtime/value.h"

namespace Game {

/// The gameplay scripts' look-ups of localised texts: with a default, and composite-formatted with "{0}" and on.
/// A text that is no valid format, or names an argument not given, throws FormatError. Main thread only.
class LangBridge {
public:
    LangBridge() = delete;

    [[nodiscard]] static std::string Get(const std::string& key);

    /// `def` when the text is empty.
    [[nodiscard]] static std::string Get(const std::string& key, const std::string& def);

    [[nodiscard]] static std::string GetZFormat(const std::string& key, const std::string& arg0);
    [[nodiscard]] static std::string GetZFormat(const std::string& key, const std::string& arg0,
                                                const std::string& arg1);
    [[nodiscard]] static std::string GetZFormat(const std::string& key, const std::string& arg0,
                                                const std::string& arg1, const std::string& arg2);
    [[nodiscard]] static std::string GetZFormat(const std::string& key, const std::string& arg0,
                                                const std::string& arg1, const std::string& arg2,
                                                const std::string& arg3);

    [[nodiscard]] static std::string GetZInternFormat(const std::string& key, const std::string& arg0) {
        return GetZFormat(key, arg0);
    }
    [[nodiscard]] static std::string GetZInternFormat(const std::string& key, const std::string& arg0,
                                                      const std::string& arg1) {
        return GetZFormat(key, arg0, arg1);
    }
    [[nodiscard]] static std::string GetZInternFormat(const std::string& key, std::span<const std::string> objects);

    /// Each value in its default text form.
    [[nodiscard]] static std::string GetGCFormat(const std::string& key, std::span<const runtime::Value> objects);
};

}  // namespace Game
