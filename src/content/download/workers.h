#pragma once

#include <functional>
#include <stop_token>
#include <string>

/// The threads that download and unpack.
namespace zorn::asset::Workers {

/// Runs `job` on a thread of its own, once no other job works on the file `path`: a stopped download may still be
/// writing when its successor starts. The job's token is that of `stop`, which shut-down triggers too.
void Start(std::string path, std::stop_source stop, std::function<void(const std::stop_token&)> job);

/// Stops every job and returns when all have ended.
void JoinAll();

}  // namespace zorn::asset::Workers
