#pragma once

#include <cstdint>

namespace Game {

/// What an effect is for, which decides when it is only a placeholder; see ParticleManager.
enum class EParticleType : std::int32_t {
    Unknown = 0,
    Entity = 1,
    Entity_LAST = 2,
    UI = 3,
    Static = 4,
    Scene = 5,
    Other = 6,
    PreLoad = 7,
};

}  // namespace Game
