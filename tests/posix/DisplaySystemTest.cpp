#include <gtest/gtest.h>

#include "backend/posix/DisplaySystem.h"

namespace orrinet::posix {
namespace {

TEST(DisplaySystem, FromTheSessionAndTheCommandLine) {
    using enum DisplaySystem;
    const SessionFacts xOnly{.xDisplay = true};
    const SessionFacts sway{.waylandDisplay = true, .layerShell = true, .xDisplay = true};
    const SessionFacts gnome{.waylandDisplay = true, .gnome = true, .xDisplay = true};
    const SessionFacts westonWithX{.waylandDisplay = true, .xDisplay = true};
    const SessionFacts westonAlone{.waylandDisplay = true};
    struct Case {
        DisplayChoice asked;
        SessionFacts session;
        DisplaySystem chosen;
    } cases[] = {
        {DisplayChoice::session, xOnly, x11},
        {DisplayChoice::session, sway, wayland},
        {DisplayChoice::x11, sway, x11},  // XWayland, as asked
        {DisplayChoice::session, gnome, gnomeWayland},
        {DisplayChoice::x11, gnome, x11},
        {DisplayChoice::session, westonWithX, x11},  // no layer shell: XWayland is all there is
        {DisplayChoice::session, westonAlone, noLayerShell},
        {DisplayChoice::wayland, westonWithX, noLayerShell},
        {DisplayChoice::wayland, xOnly, noCompositor},
        {DisplayChoice::session, SessionFacts{}, x11},  // Qt says there is no display
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseDisplaySystem(c.asked, c.session), c.chosen)
            << int(c.asked) << " " << c.session.waylandDisplay << c.session.layerShell << c.session.gnome << c.session.xDisplay;
}

}  // namespace
}  // namespace orrinet::posix
