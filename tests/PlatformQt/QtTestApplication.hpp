#pragma once

#include <QApplication>

#include <cstdlib>

// One offscreen Qt application for the whole test program (no display needed).
inline QApplication& qtTestApplication() {
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);  // for the web pages' engine
        static int argc = 1;
        static char name[] = "PlatformQtTests";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *app;
}
