#pragma once

#include <QByteArray>
#include <QString>

// Starting the program when the user logs in, through an entry in the desktop's autostart
// folder ($XDG_CONFIG_HOME/autostart, by default ~/.config/autostart). The entry exists
// only while the user wants it: there is no "hidden" entry left behind.
namespace Autostart {

// False on systems without an XDG autostart folder; the option is not offered there.
bool IsSupported();
// The autostart folder (without a trailing separator).
QString Folder();
// The entry's full path.
QString EntryPath();
// Whether the entry exists.
bool IsEnabled();

// The entry that starts `program` (an absolute path) at login.
QByteArray EntryText(const QString &program);
// `argument` as one quoted argument of an Exec line: double quotes around it, the quoting
// characters escaped, "%" doubled, and the result escaped as a desktop-file string value.
QByteArray QuoteExecArgument(const QString &argument);

// Writes the entry (atomically) for `program`, or removes it; throws IoError on failure.
void Enable(const QString &program);
void Disable();

} // namespace Autostart
