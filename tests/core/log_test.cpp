#include <gmock/gmock.h>

#include "core/utility/log.h"
#include "support/captured_log.h"

namespace Zorn::Core::Utility {

// Outside the unnamed namespace, so that it has a symbol to show.
[[gnu::noinline]] void AskForTheStack() {
    Log::StackInfo();
    Log::Print("done");
}

TEST(UtilityLog, FormatsOnlyWhatHasArguments) {
    const support::CapturedLog log;
    Log::Print("{ raw }");
    Log::PrintError(404);
    Log::PrintError("{0} of {1}", 1, "two");
    Log::PrintColor(Log::COLOR_RED, "{0}", "unseen");
    AskForTheStack();
    EXPECT_THAT(log.All(),
                testing::ElementsAre("{ raw }", "404", "1 of two", testing::HasSubstr("AskForTheStack"), "done"));
}

}  // namespace Zorn::Core::Utility
