#pragma once

namespace boot_services {

/// Adds the game services' types to the module "Game". A program calls it once, after publisher_sdk::RegisterTypes.
void RegisterTypes();

}  // namespace boot_services
