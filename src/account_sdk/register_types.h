#pragma once

namespace account_sdk {

/// Adds the SDK's lifecycle component to the module "Game", so that scene files can name it. Once, at start.
void RegisterTypes();

}  // namespace account_sdk
