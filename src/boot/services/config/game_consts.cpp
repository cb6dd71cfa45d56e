/*
 * Builds download addresses from the configured bases, with both functions going through one check
 * that the configuration exists.
 */
#include "boot/services/config/game_consts.h"

#include "boot/services/config/remote_cfg.h"
#include "runtime/errors.h"

namespace Game::GameConsts::Path {
namespace {

const RemoteCfgData& Endpoints() { return runtime::Require(RemoteCfg::Current(), "The endpoint configuration"); }

}  // namespace

// Plain joining, with no slash added: "x/" and "a" give "x/a".
std::string GetCDNPath(std::string_view dir) { return Endpoints().AssetsCDN + std::string(dir); }

std::string GetOSSPath(std::string_view dir) { return Endpoints().AssetsOSS + std::string(dir); }

}  // namespace Game::GameConsts::Path
