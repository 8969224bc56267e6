#pragma once

#include "Platform/Qt/QtRenderer.hpp"

#include <QApplication>

#include <cstdlib>

// How long a new screen is in sight before a click acts on it, as the
// program has it before anything sets another (QtRenderer::freshScreenSeconds).
inline double shippedFreshScreenSeconds() {
    static const double shipped = platform::QtRenderer::freshScreenSeconds();
    return shipped;
}

// One offscreen Qt application for the whole test program (no display needed).
// The tests click a screen as soon as it is built: a click is not held back
// while a new screen is fresh (QtRenderer::freshScreenSeconds), unless a test
// says so.
inline QApplication& qtTestApplication() {
    static QApplication* app = [] {
        shippedFreshScreenSeconds();
        platform::QtRenderer::setFreshScreenSeconds(0);
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);  // for the web pages' engine
        static int argc = 1;
        static char name[] = "PlatformQtTests";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *app;
}
