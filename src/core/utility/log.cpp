/*
 * Adds the current stack trace to exception logs, along with the context object's name if one is
 * given.
 */
#include "core/utility/log.h"

namespace Zorn::Core::Utility::Log {

void PrintException(const std::exception& exception, engine::Ref<engine::Object> context) {
    const auto where = context ? " (" + context->Name() + ")" : "";
    runtime::Log(runtime::LogLevel::Exception, runtime::Describe(exception) + where + "\n" + runtime::StackTrace());
}

// Passed without arguments, so braces in the trace are not taken for placeholders.
void StackInfo() { PrintWarning(runtime::StackTrace()); }

}  // namespace Zorn::Core::Utility::Log
