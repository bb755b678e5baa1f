#include "settings/SliderRow.h"

#include <cmath>

namespace orrinet {

double snapToStep(double value, double step) { return std::round(value / step) * step; }

void SliderRow::propose(double proposed) const {
    const double snapped = snapToStep(proposed, step);
    // NaN on either side compares unequal, so it is written.
    if (snapped == read()) return;
    write(snapped);
}

}  // namespace orrinet
