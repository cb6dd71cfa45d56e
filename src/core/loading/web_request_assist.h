#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/async/async_request.h"
#include "runtime/bytes.h"

/// An HTTP GET in one call, for the gameplay scripts. Main thread only.
namespace Zorn::Core::WebRequestAssist {

/// It completes with itself, on success and on failure alike.
class LoaderRequest : public AsyncRequest<LoaderRequest> {
public:
    explicit LoaderRequest(std::string rURL) : Url(std::move(rURL)) {}

    /// The body; none unless the request succeeded.
    std::optional<std::string> Text;
    std::optional<runtime::Bytes> Bytes;
    /// Whether it succeeded.
    bool IsDone = false;
    std::string Url;
};

/// The request is never complete on return. `rDownloadProgress` gets a value from 0 to 1 in each frame until it is.
std::shared_ptr<LoaderRequest> DownloadFile(std::string rURL, std::function<void(float)> rDownloadProgress = {});

}  // namespace Zorn::Core::WebRequestAssist
