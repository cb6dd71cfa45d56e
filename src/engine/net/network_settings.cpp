/*
 * Hands out the one NetworkSettings object that all callers share.
 */
#include "engine/net/network_settings.h"

#include "runtime/immortal.h"

namespace engine {

NetworkSettings& Network() { return runtime::Immortal<NetworkSettings>(); }

}  // namespace engine
