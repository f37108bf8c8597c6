// Shared pieces of the fuzz targets: a scratch folder and turning bytes into a file there.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

inline QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

inline QString writeScratch(const QString& name, const uint8_t* data, size_t size) {
    const QString path = scratch().filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}

// For the targets that build windows: a headless application, our fonts, and the scratch folder
// as the program directory. Call from LLVMFuzzerInitialize.
void initWindowFuzzer(int* argc, char*** argv);

// A broken promise stops the fuzzer with the input that broke it.
#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__);         \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)
