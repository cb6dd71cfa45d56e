/*
 * Loads a packaged text in a coroutine, reading the file directly when the joined path has no URL
 * scheme and awaiting a web request otherwise.
 */
#include "core/utility/file_loader.h"

#include "engine/device/application.h"
#include "engine/loop/wait.h"
#include "engine/net/url.h"
#include "engine/net/web_request.h"

namespace Zorn::Core::Utility::FileLoader {

runtime::Task<std::string> LoadStreamingTextFile(std::string fileName) {
    const auto path = runtime::JoinPath(engine::Application().streamingAssetsPath, fileName);
    if (engine::UrlScheme(path).empty()) co_return runtime::ReadTextFile(path);

    // Lives in the coroutine frame, so the pointer given to WaitFor stays valid while suspended.
    const engine::WebRequest request(path);
    co_await engine::WaitFor(&request);
    if (const auto error = request.Error(); !error.empty()) throw runtime::IoError(error);
    co_return request.Text();
}

}  // namespace Zorn::Core::Utility::FileLoader
