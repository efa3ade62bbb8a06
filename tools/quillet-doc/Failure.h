#pragma once

#include <QString>

enum ExitCode { Ok = 0, Failed = 1, BadUsage = 2 };

// Reports a failure on standard error and returns `code`. Messages are shared with the
// windows, whose notices end lines with "\n\r": a terminal or a log gets plain lines, each
// naming the program; bad usage ends with a pointer to --help.
int ReportFailure(const QString &message, int code = Failed);
