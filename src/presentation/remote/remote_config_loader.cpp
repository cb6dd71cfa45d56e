/*
 * Fetches a version's file list and then the files it names, and keeps their accessors in one
 * static map by short name. DownloadAllRemoteConfigs drives the work: FetchList fills the list,
 * DownloadRemoteFile sends each request, and the coroutine looks once a frame whether the
 * callbacks have reported. RemoteLangLoader later reads language tables from the same map, so it
 * finds nothing before that download.
 */
#include "presentation/remote/remote_config_loader.h"

#include <filesystem>
#include <random>

#include "core/utility/gzip_tools.h"
#include "engine/device/preferences.h"
#include "engine/loop/wait.h"
#include "presentation/ui/toast_panel.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/json.h"
#include "runtime/log.h"
#include "runtime/text.h"

namespace Game {
namespace {

constexpr std::string_view kVersionKey = "RemoteConfigVersion";
constexpr std::string_view kUseLocalKey = "System/UseLocalConfig";
constexpr int kTimeOut = 200;

// "ui/shop.json" keeps its whole path, while "en.bytes" becomes "en", the form in which a language
// key is looked up.
std::string ShortNameOf(const std::string& path) {
    if (path.find(".json") != std::string::npos) return path;
    return std::filesystem::path(path).stem().string();
}

}  // namespace

std::optional<std::vector<std::string>> RemoteConfigLoader::ReadFileList(const std::string& text) {
    try {
        const auto document = runtime::ParseJson(text);
        if (!document.is_array()) return std::nullopt;
        // An element that is not a text makes this throw, which ends as no list. An empty array is
        // a valid list of no files.
        return document.get<std::vector<std::string>>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void RemoteConfigLoader::Initialize() {
    const auto stored = engine::Preferences::Instance().GetString(kVersionKey, "");
    // Trimming serves the test only; the stored text is taken unchanged. After a blank one
    // _version keeps its present value.
    if (!runtime::Trim(stored).empty()) _version = stored;
}

bool RemoteConfigLoader::SetVersion(const std::string& version) {
    if (version == _version) return false;
    _version = version;
    auto& preferences = engine::Preferences::Instance();
    preferences.SetString(kVersionKey, version);
    preferences.Save();
    return true;
}

void RemoteConfigLoader::SetUseLocalConfig(bool useLocal) {
    _useLocalConfig = useLocal;
    auto& preferences = engine::Preferences::Instance();
    preferences.SetInt(kUseLocalKey, useLocal ? 1 : 0);
    preferences.Save();
}

// The query is joined with "?", so the address must not have one already. As HttpAccessorManager
// keeps accessors by full address, the new number also leads to a new accessor instead of a reply
// held from before.
std::string RemoteConfigLoader::AddUriRandomParam(const std::string& url) {
    static std::mt19937_64 random{std::random_device{}()};
    return runtime::Format("{0}?par={1}", url, std::uniform_real_distribution<double>(0, 1)(random));
}

void RemoteConfigLoader::DownloadRemoteFile(const std::string& addressFormat, const std::string& path, bool isLang,
                                            std::function<void()> answered) {
    // A language address has one placeholder, the path; a configuration address takes the version
    // first. With version "master", "files.json" ends in "master/client/files.json?par=" and the
    // number.
    const auto url = AddUriRandomParam(isLang ? runtime::Format(addressFormat, path)
                                              : runtime::Format(addressFormat, _version, path));
    HttpAccessorManager::Instance().StartRequestGet(
        url,
        [url, path, answered = std::move(answered)](HttpAccessor& accessor, bool /*requestSuc*/) {
            if (!accessor.DataBytes()) runtime::LogError("Http Download Failed! " + url);
            // Stored on failure too, and before `answered` runs, so that whoever waits for the
            // answer finds the accessor. A later file with the same short name replaces it.
            _remoteConfigsData[ShortNameOf(path)] = accessor.shared_from_this();
            if (answered) answered();
        },
        kTimeOut);
}

runtime::Task<bool> RemoteConfigLoader::FetchList() {
    // Shared with the callback, which may still write to the flag after this coroutine is gone.
    const auto answered = std::make_shared<bool>(false);
    DownloadRemoteFile(ConfigRemoteAddress(), std::string(RemoteFilesJson), false, [answered] { *answered = true; });
    // Polled once a frame; a waiting condition that holds a copy of the flag would outlive this frame.
    while (!*answered) co_await engine::NextFrame();
    const auto accessor = GetAccessor(std::string(RemoteFilesJson));
    // A failed reply gives an empty text, which is no JSON array, so it ends like an unreadable
    // list. The previous _remoteConfigList then stays.
    auto list = accessor ? ReadFileList(accessor->DataText()) : std::nullopt;
    if (!list) co_return false;
    _remoteConfigList = std::move(*list);
    co_return true;
}

runtime::Task<> RemoteConfigLoader::DownloadAllRemoteConfigs() {
    bool listed = co_await FetchList();
    // A version that the server lacks falls back to "master" once; falling back from "master" would only ask for
    // the same list again.
    if (!listed && _version != DefaultVersion) {
        if (auto* toasts = ToastPanel::Instance())
            toasts->ShowToast(ToastType::Error, "Version not exist, rollback to master!");
        // Must come before the second FetchList, which builds its address from _version. It also
        // saves "master" as the preference for the next start.
        SetVersion(std::string(DefaultVersion));
        listed = co_await FetchList();
    }
    if (!listed) throw runtime::FormatError("The list of remote files of version \"master\" cannot be read.");

    const auto waiting = std::make_shared<int>(0);
    for (const auto& entry : _remoteConfigList) {
        const auto slash = entry.find('/');
        // "lang/en.bytes" gives "en.bytes", and "config/ui/shop.json" gives "ui/shop.json": only
        // the first folder goes, because the address format supplies its own.
        const auto rest = slash == std::string::npos ? entry : entry.substr(slash + 1);
        // Counted before the request is sent, so that an answer within the call brings the number
        // back down correctly. Failed files count down as well, so they do not hold up the end.
        ++*waiting;
        const bool isLang = entry.starts_with("lang");
        DownloadRemoteFile(isLang ? LangRemoteAddress() : ConfigRemoteAddress(), rest, isLang,
                           [waiting] { --*waiting; });
    }
    while (*waiting > 0) co_await engine::NextFrame();
}

std::shared_ptr<HttpAccessor> RemoteConfigLoader::GetAccessor(const std::string& name) {
    const auto found = _remoteConfigsData.find(name);
    return found == _remoteConfigsData.end() ? nullptr : found->second;
}

std::optional<Zorn::Core::StringTable> RemoteLangLoader::Load(const std::string& langKey) {
    const auto accessor = RemoteConfigLoader::GetAccessor(langKey);
    const auto bytes = accessor ? accessor->DataBytes() : std::nullopt;
    // No table if the language was not downloaded or its request failed; otherwise the body is
    // unpacked as gzip.
    if (!bytes) return std::nullopt;
    return Zorn::Core::GZipTools::DeCompress(*bytes);
}

}  // namespace Game
