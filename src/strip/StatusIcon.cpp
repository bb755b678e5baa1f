#include "strip/StatusIcon.h"

#include <algorithm>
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

Rect StatusIcon::badgeFrame(const Rect& icon, std::size_t characters) {
    if (characters == 0) {
        const double d = 0.35 * icon.width;
        return {icon.maxX() - d, icon.minY(), d, d};
    }
    const double h = 0.5 * icon.width;
    const double w = std::max(h, h * (0.3 + 0.5 * static_cast<double>(characters)));
    return {icon.maxX() - w, icon.minY(), w, h};
}

Rect StatusIcon::progressFrame(const Rect& icon) {
    const double h = 0.14 * icon.width;
    return {icon.x + 0.1 * icon.width, icon.maxY() - 0.1 * icon.width - h, 0.8 * icon.width, h};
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
