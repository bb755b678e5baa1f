#pragma once
// A Qt application for tests that paint without a display: Qt's offscreen platform, or whatever
// platform an earlier test of this binary already started.

#include <QGuiApplication>
#include <cstdlib>

namespace orrinet::backendtest {

inline void ensureApplication() {
    if (QCoreApplication::instance()) return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "orrinet_backend_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

}  // namespace orrinet::backendtest
