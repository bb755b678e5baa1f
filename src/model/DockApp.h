#pragma once

#include <string>

#include "platform/Image.h"
#include "platform/Workspace.h"

namespace orrinet {

// One application. Two records are the same application exactly when their ids are equal.
struct DockApp {
    std::string id;  // bundle identifier; only ever used as an identifier
    Path url;
    std::string name;
    Image icon;  // shared between copies

    friend bool operator==(const DockApp& a, const DockApp& b) { return a.id == b.id; }
};

// A running regular application offered for pinning.
struct RunningCandidate {
    std::string id;
    std::string name;
    friend bool operator==(const RunningCandidate&, const RunningCandidate&) = default;
};

}  // namespace orrinet
