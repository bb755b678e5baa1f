#pragma once
// A labelled slider over a setting. The control itself is continuous; the binding snaps what it
// writes to whole multiples of `step` (counted from 0) and writes only when that changes the value.

#include <functional>
#include <string>

#include "model/StripSettings.h"

namespace orrinet {

// round(v / step) x step, halves away from zero.
double snapToStep(double value, double step);

struct SliderRow {
    std::string title;
    ClosedRange range;
    double step = 1;
    std::function<std::string(double)> format;
    std::function<double()> read;
    std::function<void(double)> write;

    double value() const { return read(); }
    std::string readout() const { return format(read()); }
    // The snapping binding's write: what a slider move proposes.
    void propose(double proposed) const;
};

}  // namespace orrinet
