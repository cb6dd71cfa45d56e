#pragma once

namespace Game {

/// Something that gives up what it holds when told, rather than when its last owner goes.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Game
