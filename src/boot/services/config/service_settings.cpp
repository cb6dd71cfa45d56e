#include "boot/services/config/service_settings.h"

#include <cstdlib>

namespace Game {
namespace {

std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

ServiceSettings::ServiceSettings()
    : sectionKey(FromEnvironment("ZORN_SECTION_KEY")), qaTestCode(FromEnvironment("ZORN_QA_TEST_CODE")) {}

ServiceSettings& Settings() {
    static ServiceSettings settings;
    return settings;
}

}  // namespace Game
