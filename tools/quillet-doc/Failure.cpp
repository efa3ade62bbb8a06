/*
 * Writes each non-empty line of a message to standard error, prefixed with the program name, and
 * returns the given code.
 */
#include "Failure.h"

#include <QStringList>
#include <cstdio>

int ReportFailure(const QString &message, int code) {
    QString text = message;
    // "\r\n" and "\n\r" become one newline before any lone "\r" is replaced, so "a\n\rb" gives two
    // lines.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1String("\n\r"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        std::fprintf(stderr, "quillet-doc: %s\n", line.toLocal8Bit().constData());
    if (code == BadUsage)
        std::fprintf(stderr, "Try 'quillet-doc --help'.\n");
    return code;
}
