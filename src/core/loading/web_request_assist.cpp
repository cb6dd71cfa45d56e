#include "core/loading/web_request_assist.h"

#include <utility>

#include "engine/net/web_request.h"
#include "runtime/log.h"

namespace Zorn::Core::WebRequestAssist {
namespace {

engine::Routine Fetch(std::shared_ptr<LoaderRequest> request, std::function<void(float)> report) {
    const engine::WebRequest web(request->Url);
    for (bool done = false; !done;) {
        co_await engine::NextFrame();
        done = web.IsDone();
        if (report) runtime::Guarded([&] { report(web.Progress()); });
    }
    if (const auto error = web.Error(); error.empty()) {
        request->IsDone = true;
        request->Text = web.Text();
        request->Bytes.emplace(web.Data().begin(), web.Data().end());
    } else {
        runtime::LogInfo(error);
    }
    request->SetResult(request);
}

}  // namespace

std::shared_ptr<LoaderRequest> DownloadFile(std::string rURL, std::function<void(float)> rDownloadProgress) {
    auto request = std::make_shared<LoaderRequest>(std::move(rURL));
    request->Start(Fetch(request, std::move(rDownloadProgress)));
    return request;
}

}  // namespace Zorn::Core::WebRequestAssist
