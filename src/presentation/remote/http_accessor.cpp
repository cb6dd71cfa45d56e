/*
 * Turns a request for an address into one HTTP GET, keeps the reply and passes it to whoever
 * asked. The manager finds the accessor by full address and keeps it alive; the accessor sends the
 * request, and RequestDownloaded stores the reply, drops what was made from the previous one and
 * then runs the queue.
 */
#include "presentation/remote/http_accessor.h"

#include "presentation/images/texture_manager.h"

namespace Game {

bool HttpAccessor::IsLoading(const std::string& url) const {
    if (url.empty()) return true;
    if (!_downloading) return false;
    const auto query = url.find('?');
    // For "a.json?par=0.5" only "a.json" is looked for in _url, so another random query still
    // counts as the same fetch. A "?" in first place leaves the text whole, since an empty string
    // would be found in every address.
    const auto plain = query == std::string::npos || query == 0 ? url : url.substr(0, query);
    return _url.find(plain) != std::string::npos;
}

bool HttpAccessor::IsComplate() const { return _response && _response->IsSuccess(); }

bool HttpAccessor::StartRequest(const std::string& url, RespDelegate callback, int /*timeOut*/) {
    if (url.empty() || IsLoading(url)) return false;
    if (!_url.empty() && IsComplate()) {
        if (callback) callback(*this, true);
        return true;
    }
    _url = url;
    AddCallback(std::move(callback));
    _request = engine::HttpRequest::Get(url);
    _request->options.headers.emplace_back("Cache-Control", "no-cache");
    // The accessor owns the request, so a shared pointer captured here would keep both alive in a
    // cycle. The weak one needs an accessor owned by a shared_ptr; otherwise the reply is dropped.
    _request->onFinished = [self = weak_from_this()](const engine::TransferResult& result) {
        if (const auto accessor = self.lock()) accessor->RequestDownloaded(result);
    };
    // Set before Send, so that a reply arriving within that call can still clear it.
    _downloading = true;
    _request->Send();
    return true;
}

void HttpAccessor::RetryDownload() {
    if (!_request) return;
    _downloading = true;
    _request->Send();
}

void HttpAccessor::RequestDownloaded(const engine::TransferResult& result) {
    _response = result;
    _dataText.reset();
    _dataTex2D = nullptr;
    const bool success = IsComplate();
    _downloading = false;
    // Only those that waited for this reply hear of it: one that asks again from its callback waits for the next.
    auto waiting = std::exchange(_respQueue, {});
    for (auto& callback : waiting) {
        if (callback) callback(*this, success);
    }
}

std::optional<runtime::ByteView> HttpAccessor::DataBytes() const {
    if (!IsComplate()) return std::nullopt;
    return runtime::ByteView(_response->body);
}

const std::string& HttpAccessor::DataText() {
    if (!_dataText) {
        const auto bytes = DataBytes();
        _dataText = bytes ? std::string(runtime::AsText(*bytes)) : std::string();
    }
    return *_dataText;
}

const std::shared_ptr<engine::Texture2D>& HttpAccessor::DataTex2D() {
    // A missing texture is not remembered, so the next call tries again; DataText, by contrast,
    // keeps even an empty result.
    if (!_dataTex2D) {
        if (const auto bytes = DataBytes()) _dataTex2D = TextureManager::Instance().GenerateTextureByBytes(*bytes);
    }
    return _dataTex2D;
}

void HttpAccessorManager::StartRequestGet(const std::string& url, HttpAccessor::RespDelegate callback, int timeOut) {
    if (const auto accessor = Find(url)) {
        if (accessor->IsLoading(url)) {
            accessor->AddCallback(std::move(callback));
        } else if (accessor->IsComplate()) {
            if (callback) callback(*accessor, true);
        } else {
            accessor->AddCallback(std::move(callback));
            accessor->RetryDownload();
        }
        return;
    }
    auto accessor = std::make_shared<HttpAccessor>();
    // Stored before the request starts, so that a callback asking for the same address finds this
    // accessor.
    _httpAccessorDic.Set(url, accessor);
    accessor->StartRequest(url, std::move(callback), timeOut);
}

std::shared_ptr<HttpAccessor> HttpAccessorManager::Find(const std::string& url) const {
    std::shared_ptr<HttpAccessor> accessor;
    Zorn::Core::DictExpand::TryGetValue(_httpAccessorDic, url, accessor);
    return accessor;
}

}  // namespace Game
