#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Game {

/// Raises an event of the event bus, for the signals of a scene's animation and for the scripts. Main thread only.
class TimeLineCallEvent : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<TimeLineCallEvent>& type);

    /// Raises `GameEventID`, with no arguments.
    void OnDispatchEvent() const;

    std::int32_t GameEventID = 0;

protected:
    bool OnMessage(std::string_view operation, const std::string& text) override;
};

}  // namespace Game
