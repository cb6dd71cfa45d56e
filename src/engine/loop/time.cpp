#include "engine/loop/time.h"

#include <algorithm>

namespace engine::Time {
namespace {

struct State {
    double scaled = 0;
    double unscaled = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frameCount = 0;
    int targetFrameRate = -1;
};

constinit State gState;

}  // namespace

float Now() { return static_cast<float>(gState.scaled); }
double PreciseNow() { return gState.scaled; }
float Delta() { return gState.delta; }
float UnscaledDelta() { return gState.unscaledDelta; }
std::int64_t FrameCount() { return gState.frameCount; }
float Scale() { return gState.scale; }
void SetScale(float scale) { gState.scale = scale > 0 ? scale : 0; }
int TargetFrameRate() { return gState.targetFrameRate; }
void SetTargetFrameRate(int rate) { gState.targetFrameRate = rate; }
double RealTime() { return std::chrono::duration<double>(GetClock().Elapsed()).count(); }

void BeginFrame() {
    const double step = std::max(RealTime() - gState.unscaled, 0.0);
    const double scaledStep = std::min<double>(step, kLongestStep) * gState.scale;
    gState.unscaled += step;
    gState.unscaledDelta = static_cast<float>(step);
    gState.scaled += scaledStep;
    gState.delta = static_cast<float>(scaledStep);
    ++gState.frameCount;
}

}  // namespace engine::Time
