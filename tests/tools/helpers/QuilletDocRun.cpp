/*
 * Starts the built quillet-doc as a child process with the current environment plus
 * QUILLET_TEMP_DIR and any extra variables. It feeds the process standard input and collects its
 * exit code and both outputs.
 */
#include "helpers/QuilletDocRun.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QtGlobal>

Run runQuilletDoc(const QStringList &args, const QString &tempFolder) {
    // The short form sends no input and adds no variables.
    return runQuilletDoc(args, tempFolder, QByteArray(), {});
}

Run runQuilletDoc(const QStringList &args, const QString &tempFolder, const QByteArray &input,
                  const QList<QPair<QString, QString>> &environment) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUILLET_TEMP_DIR", tempFolder);
    // Extra variables go in after QUILLET_TEMP_DIR, so one of the same name replaces it.
    for (const auto &[name, value] : environment)
        env.insert(name, value);
    p.setProcessEnvironment(env);
    p.start(QUILLET_BINARY_DIR "/quillet-doc", args);
    p.write(input);
    // Closing the write channel ends the child's input, so a command that reads standard input
    // sees end of file.
    p.closeWriteChannel();
    // A run still going after 30 seconds aborts the whole test program.
    if (!p.waitForFinished(30000))
        qFatal("quillet-doc did not finish");
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}
