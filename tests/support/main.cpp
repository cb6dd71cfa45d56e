#include <gmock/gmock.h>

#include "engine/device/application.h"
#include "engine/loop/loop.h"
#include "engine/register_types.h"
#include "support/frames.h"
#include "support/temporary_folder.h"

/// Every test starts with a process of its own, the manual clock, and an empty package and data folder.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const support::TemporaryFolder folder;
    engine::Application().SetFolders(folder / "package", folder / "data");
    engine::SetClock(support::TestClock());
    engine::RegisterTypes();

    const int result = RUN_ALL_TESTS();
    engine::Shutdown();
    return result;
}
