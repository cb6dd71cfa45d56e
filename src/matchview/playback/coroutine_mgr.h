#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/async/coroutine_manager.h"
#include "core/base/singleton.h"

namespace Game {

/// Frame-stepped routines by kind, so that starting one can first stop the earlier routine of its kind. A routine
/// that ends by itself stays registered until the next start of its kind or EndAllCor. The routines run on
/// CoroutineManager. Main thread only.
class DreyCoroutineMgr : public Zorn::Core::TSingleton<DreyCoroutineMgr> {
public:
    /// Starts `ien` and registers it under `kind`; with `isEndOld`, the registered routine of that kind is stopped
    /// first, else it runs on unregistered. Null when the routine host gives no handler.
    engine::Ref<Zorn::Core::CoroutineHandler> BeginCorHandler(std::string_view kind, engine::Routine ien,
                                                              bool isEndOld);

    /// Stops the registered routine of the kind; nothing happens without one.
    void EndCorHandler(std::string_view kind);
    void EndAllCor();

    /// The registered routine of the kind, or null once it is stopped or gone.
    [[nodiscard]] engine::Ref<Zorn::Core::CoroutineHandler> Find(std::string_view kind) const;

private:
    friend TSingleton;
    DreyCoroutineMgr() = default;

    std::map<std::string, engine::Ref<Zorn::Core::CoroutineHandler>, std::less<>> _corHandlers;
};

}  // namespace Game
