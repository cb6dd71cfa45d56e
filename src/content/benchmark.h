#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/loading/loadable.h"
#include "engine/loop/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

namespace zorn::asset {

/// A developer's page for a test scene: it lists the assets of one loaded manifest as buttons, loads an asset when its
/// button is pressed, and shows how long that took. The scene gives it a drop-down for the manifest, a field that
/// filters the list, and the first item: a button whose own text shows the path, with a child "Time" whose text shows
/// the state. Main thread only.
class Benchmark : public engine::Component {
public:
    struct LoadItem {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Node> go;
        /// Holds the asset's path.
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> time;
        /// Null until it is loaded.
        std::shared_ptr<Loadable> loadable;
    };

    static void Describe(runtime::TypeBuilder<Benchmark>& type);

    engine::Ref<engine::TextField> inputField;
    engine::Ref<engine::DropDown> dropdown;
    engine::Ref<engine::Node> loadItemTemplate;

    /// The paths that are shown.
    [[nodiscard]] const std::vector<std::string>& assets() const { return mAssets; }
    /// In display order; items are never destroyed, only hidden.
    [[nodiscard]] const std::vector<std::shared_ptr<LoadItem>>& loadItems() const { return mLoadItems; }
    [[nodiscard]] const std::vector<std::shared_ptr<LoadItem>>& loadingItems() const { return mLoadingItems; }

    void LoadAll();
    /// Gives back every item's reference.
    void UnloadAll();
    /// Does nothing for an item that holds its load already.
    void LoadAsset(const std::shared_ptr<LoadItem>& item);

private:
    void OnStarted() override;
    void OnFrame() override;

    engine::Routine Run();
    void ApplySelection(int index, const std::optional<std::string>& filter);
    void RebuildItems();
    [[nodiscard]] static std::shared_ptr<LoadItem> MakeItem(engine::Ref<engine::Node> node);

    std::vector<std::string> mAssets;
    std::vector<std::shared_ptr<LoadItem>> mLoadingItems;
    std::vector<std::shared_ptr<LoadItem>> mLoadItems;
};

}  // namespace zorn::asset
