#pragma once

#include <sys/types.h>

#include "engine/render/bitmap.h"
#include "support/temporary_folder.h"

namespace support {

/// An X server of the test's own, with one screen in memory, so that a real window can be opened, looked at and
/// clicked. It becomes the process's display. The server ends with the thread that made it, not with the object:
/// an open window keeps using it until the process exits. One to a process.
class VirtualDisplay {
public:
    /// Throws IoError if the server does not start.
    explicit VirtualDisplay(engine::Vector2Int size);
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// What the screen shows now, bottom row first.
    [[nodiscard]] engine::Bitmap Picture() const;

    /// Moves the pointer to a point counted in pixels from the screen's upper left corner, without a click.
    void MovePointer(engine::Vector2Int point) const;

    /// Moves the pointer to a point counted in pixels from the screen's upper left corner, and clicks the left button
    /// there, as a user would. Returns once the server has taken the events.
    void Click(engine::Vector2Int point) const;

    /// Asks every window that is shown to close, as a window manager does for its user.
    void AskWindowsToClose() const;

private:
    TemporaryFolder mFolder;
    pid_t mServer = 0;
};

}  // namespace support
