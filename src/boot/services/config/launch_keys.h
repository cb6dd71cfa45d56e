#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/task.h"

namespace Game {

/// The texts that the boot shows before any content is there (loading lines, prompts, buttons), by index, in the
/// system's language. Read from "Config/localText.json" in the package. Main thread only.
class LaunchKeys {
public:
    LaunchKeys() = delete;

    static constexpr const char* LocalFileName = "Config/localText.json";

    /// The file's lists; one that the file lacks stays empty.
    struct LocalText {
        std::vector<std::string> zh_cn;
        std::vector<std::string> zh_tw;
        std::vector<std::string> en_us;
    };

    /// Never fails: an error is logged and the texts stay as they were, empty at first.
    static runtime::Task<> Initialize();

    /// Fails if the file cannot be read or is malformed.
    static runtime::Task<LocalText> LoadLocalKeysFile();

    /// Chooses the list of the device's language: Chinese, traditional Chinese, or else English.
    static void InitSystemLanguage();

    /// Empty for an index outside the chosen list, or while none is chosen.
    [[nodiscard]] static std::string GetLocalText(int index);

    /// The list as the program carries it, in simplified Chinese only.
    [[nodiscard]] static const std::vector<std::string>& BuiltInTexts();

private:
    static inline std::optional<LocalText> _localText;
    static inline const std::vector<std::string>* _keysList = nullptr;
};

}  // namespace Game
