#pragma once

#include <QByteArray>

// The conversions of the text importers. Each returns the text of a section; the
// importer splits it into lines at CR LF, CR or LF (so the "\n\r" after a title line ends
// that line and leaves an empty one after it).

// A text file: every "* * *" (letter case ignored) becomes "[BREAK]", and the title line
// "[TITLE]" + name + "[/TITLE]" goes in front.
QByteArray TxtToSectionText(const QByteArray &fileContent, const QByteArray &sectionName);
// The same without the title line, for a caller that names the section later.
QByteArray TxtToSectionBody(const QByteArray &fileContent);

// "[TITLE]" + name + "[/TITLE]", a line feed and a carriage return.
QByteArray TitleLine(const QByteArray &sectionName);
