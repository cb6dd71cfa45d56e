#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/base/singleton.h"
#include "core/containers/dict.h"
#include "engine/net/http_request.h"
#include "engine/render/texture.h"

namespace Game {

/// Fetches one address with GET and keeps a successful reply, so that later requests are answered from memory.
/// Callbacks wait in a queue for the reply; those added while it is being answered wait for the next one. A reply
/// that is no success holds no data. Main thread only.
class HttpAccessor : public std::enable_shared_from_this<HttpAccessor> {
public:
    using RespDelegate = std::function<void(HttpAccessor& accessor, bool requestSuc)>;

    /// False for an empty address, or while this address is being fetched. A held success is answered at once.
    /// The time-out is kept for the scripts that pass it; the client's own time-outs apply.
    bool StartRequest(const std::string& url, RespDelegate callback, int timeOut = 0);

    /// Waits for the reply under way, or the next one.
    void AddCallback(RespDelegate callback) { _respQueue.push_back(std::move(callback)); }

    /// Sends the last request again.
    void RetryDownload();

    /// True for an empty address; else whether this one is being fetched, compared without its query.
    [[nodiscard]] bool IsLoading(const std::string& url) const;

    /// The body of a successful reply; none otherwise.
    [[nodiscard]] std::optional<runtime::ByteView> DataBytes() const;

    /// The body as text, and as a texture, each made on first use.
    [[nodiscard]] const std::string& DataText();
    void SetDataText(std::string text) { _dataText = std::move(text); }
    [[nodiscard]] const std::shared_ptr<engine::Texture2D>& DataTex2D();
    void SetDataTex2D(std::shared_ptr<engine::Texture2D> texture) { _dataTex2D = std::move(texture); }

    /// The request finished with a success.
    [[nodiscard]] bool IsComplate() const;

    [[nodiscard]] const std::string& Url() const { return _url; }

private:
    void RequestDownloaded(const engine::TransferResult& result);

    std::string _url;
    bool _downloading = false;
    std::shared_ptr<engine::HttpRequest> _request;
    std::optional<engine::TransferResult> _response;
    std::optional<std::string> _dataText;
    std::shared_ptr<engine::Texture2D> _dataTex2D;
    std::deque<RespDelegate> _respQueue;
};

/// One accessor for each full address, kept for the life of the program. Main thread only.
class HttpAccessorManager : public Zorn::Core::TSingleton<HttpAccessorManager> {
public:
    /// Answers from the accessor of the address: at once after a success, after the reply under way, or after
    /// trying again following a failure.
    void StartRequestGet(const std::string& url, HttpAccessor::RespDelegate callback, int timeOut = 0);

    [[nodiscard]] std::shared_ptr<HttpAccessor> Find(const std::string& url) const;

private:
    friend TSingleton;
    HttpAccessorManager() = default;

    Zorn::Core::Dict<std::string, std::shared_ptr<HttpAccessor>> _httpAccessorDic;
};

}  // namespace Game
