#pragma once

// What every fuzz target shares: a private scratch folder (the program's temporary folder
// is redirected into it) and a check that aborts, so libFuzzer records the input.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__);         \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

namespace fuzz {

// A scratch folder of this process, made once; QUILLET_TEMP_DIR points below it.
inline const QString &scratchFolder() {
    static const QString folder = [] {
        const QString base = QDir::tempPath() + QStringLiteral("/quillet-fuzz-") +
                             QString::number(QCoreApplication::applicationPid());
        QDir().mkpath(base + QStringLiteral("/temp"));
        qputenv("QUILLET_TEMP_DIR", (base + QStringLiteral("/temp")).toLocal8Bit());
        return base + QLatin1Char('/');
    }();
    return folder;
}

inline void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

inline QByteArray readFile(const QString &path) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Files left in the redirected temporary folder mean an operation leaked a copy.
inline int leftoversInTemp() {
    return int(QDir(scratchFolder() + QStringLiteral("temp"))
                   .entryList(QDir::Files | QDir::Hidden | QDir::System)
                   .size());
}

} // namespace fuzz
