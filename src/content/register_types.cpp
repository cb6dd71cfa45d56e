/*
 * Registers the component types in one module and then adds the load hooks, which the engine runs
 * later, so the types are already known when a hook creates a component of one of them.
 */
#include "content/register_types.h"

#include "content/benchmark.h"
#include "content/download/downloader.h"
#include "content/loading/scene.h"
#include "content/loading/web_bundle.h"
#include "content/operations/updater.h"
#include "engine/loop/loop.h"
#include "runtime/type_builder.h"

namespace zorn::asset {

void RegisterTypes() {
    auto& module = runtime::OpenModule("Content");
    module.Add<Benchmark>();
    module.Add<Downloader>();
    module.Add<Updater>();

    engine::AddLoadHook(Downloader::InitializeOnLoad);
    engine::AddLoadHook(Updater::InitializeOnLoad);
    engine::AddLoadHook(Scene::InitializeOnLoad);
    engine::AddLoadHook(WebBundle::InitializeOnLoad);
}

}  // namespace zorn::asset
