// main() for the benchmarks that build windows: a headless application with the program's fonts.
#pragma once

#include "draw/fonts.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

// The benchmark's window size, from its two arguments.
inline QSize sizeOf(const benchmark::State& state) {
    return QSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

// Laid out as if shown at that size, painted only by render(): no paint but the benchmark's own.
inline void showOffscreen(QWidget& window, QSize size) {
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(size);
    window.show();
    QCoreApplication::processEvents();
}

inline int runWindowBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    draw::installFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
