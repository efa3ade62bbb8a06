#include "helpers/QuilletDocRun.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QtGlobal>

Run runQuilletDoc(const QStringList &args, const QString &tempFolder) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUILLET_TEMP_DIR", tempFolder);
    p.setProcessEnvironment(env);
    p.start(QUILLET_BINARY_DIR "/quillet-doc", args);
    if (!p.waitForFinished(30000))
        qFatal("quillet-doc did not finish");
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}
