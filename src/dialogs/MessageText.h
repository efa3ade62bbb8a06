#pragma once

#include <QString>

// Message texts break lines with "\n\r" (and older ones with "\r\n" or a lone "\r"); a text
// widget would show each of those characters as a break of its own, so every break becomes
// one "\n" before display.
inline QString messageForDisplay(QString text) {
    text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
