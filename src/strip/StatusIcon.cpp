#include "strip/StatusIcon.h"

#include <cmath>

namespace orrinet {

Rect StatusIcon::iconFrame(const Rect& base, double size, double scale) {
    const double extra = (scale - 1) * size;
    const double side = size + extra;
    return {base.midX() - side / 2, base.minY() - 0.1 * extra, side, side};
}

Rect StatusIcon::markFrame(const Rect& base, double size, double scale, double markWidth) {
    const double extra = (scale - 1) * size;
    return {base.midX() - markWidth / 2, base.maxY() - markHeight + 0.9 * extra + 1.5, markWidth, markHeight};
}

void LaunchPulse::show(bool launching, TimePoint now) {
    fade_.snap(1);
    launching_ = launching;
    pulseStart_ = now;
}

void LaunchPulse::update(bool launching, TimePoint now) {
    if (launching == launching_) return;
    if (launching) {
        fade_.snap(1);
        pulseStart_ = now;
    } else {
        fade_.snap(pulseOpacity(now));
        fade_.retarget(1, Curve::easeOut, settle, now);
    }
    launching_ = launching;
}

double LaunchPulse::opacity(TimePoint now) const {
    return launching_ ? pulseOpacity(now) : fade_.value(now);
}

double LaunchPulse::pulseOpacity(TimePoint now) const {
    const double phase = std::max(0.0, toSeconds(now - pulseStart_) / toSeconds(halfPeriod));
    const double turn = std::floor(phase);
    double dim = ease(Curve::easeInOut, phase - turn);
    if (static_cast<long long>(turn) % 2 == 1) dim = 1 - dim;
    return 1 - (1 - dimOpacity) * dim;
}

}  // namespace orrinet
