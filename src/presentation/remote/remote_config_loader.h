#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "presentation/localization/localizer.h"
#include "presentation/remote/http_accessor.h"
#include "runtime/task.h"

namespace Game {

/// Downloads the configuration of one version from the configuration server: the list "files.json", then each file
/// that it names, configuration files under the version and language tables beside the versions. Every address
/// carries a random query, so that no cache answers. A version whose list cannot be read falls back to "master"
/// once; if the list of "master" cannot be read either, the download fails. The choice of version is kept in the
/// preference "RemoteConfigVersion". Main thread only.
class RemoteConfigLoader {
public:
    static constexpr std::string_view RemoteFilesJson = "files.json";
    static constexpr std::string_view DefaultVersion = "master";

    RemoteConfigLoader() = delete;

    /// The server's base address, ending in "/".
    static inline std::string CdnRemoteRoot;

    [[nodiscard]] static std::string LangRemoteAddress() { return CdnRemoteRoot + "lang/{0}"; }
    [[nodiscard]] static std::string ConfigRemoteAddress() { return CdnRemoteRoot + "{0}/client/{1}"; }

    /// Takes the stored version, unless it is blank.
    static void Initialize();

    /// The names in a version's list of files, as the server sends it; none if the text is no JSON array of texts.
    [[nodiscard]] static std::optional<std::vector<std::string>> ReadFileList(const std::string& text);

    [[nodiscard]] static const std::string& Version() { return _version; }

    /// Stores a version other than the present one; false if it is the same.
    static bool SetVersion(const std::string& version);

    [[nodiscard]] static bool UseLocalConfig() { return _useLocalConfig; }
    static void SetUseLocalConfig(bool useLocal);

    /// Ends when every file of the list has answered; a failed file has an accessor without data.
    static runtime::Task<> DownloadAllRemoteConfigs();

    /// The accessor of a file by its short name: the path for JSON files, else the file name without extension.
    [[nodiscard]] static std::shared_ptr<HttpAccessor> GetAccessor(const std::string& name);

    /// Fetches `path` into the accessor of its short name and reports when it has answered.
    static void DownloadRemoteFile(const std::string& addressFormat, const std::string& path, bool isLang,
                                   std::function<void()> answered = {});

    /// The address with "?par=" and a random number from 0 to 1.
    [[nodiscard]] static std::string AddUriRandomParam(const std::string& url);

    [[nodiscard]] static const std::vector<std::string>& RemoteConfigList() { return _remoteConfigList; }

private:
    /// Fetches and reads the list of the present version; false if it cannot be read.
    static runtime::Task<bool> FetchList();

    static inline bool _useLocalConfig = true;
    static inline std::string _version{DefaultVersion};
    static inline std::vector<std::string> _remoteConfigList;
    static inline std::map<std::string, std::shared_ptr<HttpAccessor>, std::less<>> _remoteConfigsData;
};

/// Serves the language tables that the remote configuration downloaded, by language key.
class RemoteLangLoader final : public I18n::ILangLoader {
public:
    [[nodiscard]] std::optional<Zorn::Core::StringTable> Load(const std::string& langKey) override;
};

}  // namespace Game
