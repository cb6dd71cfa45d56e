/*
 * Gives each kind of preferences one shared store that saves itself at pause and at shutdown.
 */
#include "engine/device/application.h"
#include "engine/device/preferences.h"
#include "engine/device/typed_preferences.h"
#include "engine/loop/loop.h"
#include "runtime/immortal.h"

namespace engine {
namespace {

template <class Store>
struct ApplicationStore : Store {
    // The path is read once, here, so the folders must be set before the first call of Instance.
    ApplicationStore() : Store(Application().persistentDataPath) {
        // A phone may end a paused application without another word.
        AtPause([this] { this->Save(); });
        AtShutdown([this] { this->Save(); });
    }
};

}  // namespace

Preferences& Preferences::Instance() { return runtime::Immortal<ApplicationStore<Preferences>>(); }

TypedPreferences& TypedPreferences::Instance() { return runtime::Immortal<ApplicationStore<TypedPreferences>>(); }

}  // namespace engine
