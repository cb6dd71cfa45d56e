#include "standins/account/core/blocks.h"
#include "standins/account/core/declarations.h"

extern "C" Block ostra_authentication_apple_getPackageNameBinding() {
    return standins::account::Safely([] { return standins::account::Give(std::string("ostra.authentication.apple")); });
}
