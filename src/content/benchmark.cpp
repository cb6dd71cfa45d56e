/*
 * Keeps a list of rows in step with the paths of the chosen manifest, and times the loads that the
 * rows start. Run waits for the versions, hooks up the widgets and makes the first selection. A
 * change of manifest or filter then goes through ApplySelection, which collects the paths, to
 * RebuildItems, which writes path i into row i. A press or LoadAll starts a load, which OnFrame
 * polls until it is done; the row keeps the handle until UnloadAll.
 */
#include "content/benchmark.h"

#include <algorithm>

#include "content/loading/asset.h"
#include "content/loading/raw_asset.h"
#include "content/loading/scene.h"
#include "content/operations/operation.h"
#include "content/versions/versions.h"
#include "engine/assets/scene_loader.h"
#include "engine/scene/clone.h"
#include "engine/scene/node.h"
#include "runtime/format.h"
#include "runtime/type_builder.h"

namespace zorn::asset {
namespace {

constexpr auto kClickToLoad = "Click to load.";

// The raw check comes first, so a raw asset loads as raw even if its path ends like a scene's.
std::shared_ptr<Loadable> StartLoad(const std::string& path) {
    if (Versions::IsRawAsset(path)) return RawAsset::LoadAsync(path);
    if (path.ends_with(engine::kSceneExtension)) return Scene::LoadAsync(path, {}, true);
    return Asset::LoadAsync(path);
}

}  // namespace

void Benchmark::Describe(runtime::TypeBuilder<Benchmark>& type) {
    type.Base<Component>()
        .Field("inputField", &Benchmark::inputField)
        .Field("dropdown", &Benchmark::dropdown)
        .Field("loadItemTemplate", &Benchmark::loadItemTemplate);
}

void Benchmark::LoadAll() {
    // Bounded by both lists: rows past the last path are hidden and still carry the text of an
    // earlier selection.
    for (std::size_t i = 0; i < mAssets.size() && i < mLoadItems.size(); ++i) LoadAsset(mLoadItems[i]);
}

void Benchmark::UnloadAll() {
    for (const auto& item : mLoadItems) {
        // The handle is taken out of the row before its release, because LoadAsset refuses a row
        // that still has one.
        if (const auto loadable = std::exchange(item->loadable, nullptr)) loadable->Release();
        if (item->time) item->time->SetText(kClickToLoad);
    }
    // An item still loading would otherwise be read without its handle.
    mLoadingItems.clear();
}

void Benchmark::LoadAsset(const std::shared_ptr<LoadItem>& item) {
    // The path is read back from the row's own text, so a row without that text cannot load.
    if (item->loadable || !item->name) return;
    item->loadable = StartLoad(item->name->GetText());
    if (item->loadable) mLoadingItems.push_back(item);
}

void Benchmark::OnStarted() { StartRoutine(Run()); }

void Benchmark::OnFrame() {
    std::erase_if(mLoadingItems, [](const std::shared_ptr<LoadItem>& item) {
        // Not null here: a row joins this list only with a handle, and UnloadAll empties the list
        // along with the handles.
        const auto& loadable = *item->loadable;
        if (!loadable.isDone()) {
            if (item->time) item->time->SetText(runtime::Format("Loading {0:0}%", loadable.progress() * 100));
            return false;
        }
        if (item->time) item->time->SetText(runtime::Format("{0}/{1}", loadable.elapsed() / 1000, loadable.frames()));
        return true;
    });
}

engine::Routine Benchmark::Run() {
    if (!Versions::Initialized) {
        const auto initializing = Versions::InitializeAsync();
        while (!initializing->isDone()) co_await engine::NextFrame();
    }
    std::vector<std::string> names;
    for (const auto& manifest : Versions::Manifests()) names.push_back(manifest->name);
    // The widgets may outlive the page.
    const engine::Ref<Benchmark> self = this;
    if (dropdown) {
        dropdown->SetOptions(std::move(names));
        // Set before the handler below is attached, so neither value reaches ApplySelection
        // through it; the call at the end of Run does that.
        dropdown->SetValue(-1);
        dropdown->SetValue(0);
        dropdown->onValueChanged += [self](int index) {
            if (self) self->ApplySelection(index, std::nullopt);
        };
    }
    if (inputField) {
        inputField->onValueChanged += [self](const std::string& text) {
            if (self) self->ApplySelection(self->dropdown ? self->dropdown->GetValue() : 0, text);
        };
    }
    // The template itself is row 0, so three assets need two clones.
    if (loadItemTemplate) mLoadItems.push_back(MakeItem(loadItemTemplate));
    ApplySelection(0, std::nullopt);
}

void Benchmark::ApplySelection(int index, const std::optional<std::string>& filter) {
    mAssets.clear();
    if (const auto manifest = Versions::GetVersion(index)) {
        for (auto& path : manifest->GetAssets()) {
            // Case-sensitive, anywhere in the path; an empty filter matches everything.
            if (!filter || path.find(*filter) != std::string::npos) mAssets.push_back(std::move(path));
        }
    }
    RebuildItems();
}

void Benchmark::RebuildItems() {
    while (loadItemTemplate && mLoadItems.size() < mAssets.size()) {
        mLoadItems.push_back(MakeItem(engine::Instantiate(loadItemTemplate, loadItemTemplate->Parent())));
    }
    for (std::size_t i = 0; i < mLoadItems.size(); ++i) {
        const auto& item = mLoadItems[i];
        if (!item->go) continue;
        if (i >= mAssets.size()) {
            item->go->SetActive(false);
            continue;
        }
        if (item->name) item->name->SetText(mAssets[i]);
        if (item->time) item->time->SetText(kClickToLoad);
        if (item->button) {
            // Assigned, not added, so rebuilding a row leaves it one handler. The handler holds
            // the row weakly, since the row in turn refers to the button.
            item->button->onClick = [self = engine::Ref<Benchmark>(this), weak = std::weak_ptr(item)] {
                if (const auto pressed = weak.lock(); pressed && self) self->LoadAsset(pressed);
            };
        }
        item->go->SetActive(true);
    }
}

std::shared_ptr<Benchmark::LoadItem> Benchmark::MakeItem(engine::Ref<engine::Node> node) {
    auto item = std::make_shared<LoadItem>();
    item->go = node;
    item->button = node->GetComponent<engine::Button>();
    item->name = node->GetComponent<engine::Text>();
    if (const auto time = node->Find("Time")) item->time = time->GetComponent<engine::Text>();
    return item;
}

}  // namespace zorn::asset
