#include "game/services/Vibrate.h"

#include "engine/core/Log.h"
#include "engine/haptics/Vibrator.h"

namespace splurge {
namespace {

// The service belongs to the running engine, so it is asked for at each call, never kept.
engine::Vibrator* Service() {
    return engine::Vibrator::HasCurrent() ? &engine::Vibrator::Current() : nullptr;
}

}  // namespace

Vibrate::Vibrate() {
    if (!Service()) engine::Log::Error("Vibrate: no vibrator service");
}

void Vibrate::DoVibrate(const std::vector<int64_t>& pattern, int repeat) {
    if (engine::Vibrator* v = Service()) v->Vibrate(pattern, repeat);
}

void Vibrate::DoVibrate(int64_t milliseconds) {
    if (engine::Vibrator* v = Service()) v->Vibrate(milliseconds);
}

void Vibrate::CancelVibrate() {
    if (engine::Vibrator* v = Service()) v->Cancel();
}

bool Vibrate::HasVibrator() const {
    engine::Vibrator* v = Service();
    return v && v->HasVibrator();
}

}  // namespace splurge
