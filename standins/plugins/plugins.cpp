/*
 * Fills the class table that the caller passes in, with all three descriptions under one guard.
 */
#include "standins/plugins/plugins.h"

#include "runtime/log.h"

extern "C" void DescribePluginClasses(engine::PluginClassTable* classes) {
    runtime::Guarded([&] {
        standins::DescribeDeviceTool(*classes);
        standins::DescribeAnalytics(*classes);
        standins::DescribeAppTracking(*classes);
    });
}
