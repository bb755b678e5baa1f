#pragma once
// Alerts as Qt message boxes: one window each, not modal, titled "Orrinet", deleted once closed.

#include "platform/Alerts.h"

namespace orrinet {

class QtAlerts : public Alerts {
public:
    void show(const std::string& message) override;
};

}  // namespace orrinet
