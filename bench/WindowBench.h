#pragma once

#include "BenchHome.h"
#include "history/VersionKeeping.h"
#include "shell/TfrmMain.h"

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// What every window benchmark starts with: a throw-away home (useBenchHome), the application,
// and the tray shell its editor windows are created with. Made first thing in main(); at the
// end the shell goes, the versions still being kept are stored (as the program does when it
// exits), then the application and the home.
//   WindowBench bench(argc, argv);
//   TfrmNotepad window(bench.shell());
//   ... bench.path("work/big.txt") ...
class WindowBench {
public:
    WindowBench(int &argc, char **argv)
        : m_environment(m_root), m_app(argc, argv), m_shell(std::make_unique<TfrmMain>()) {}
    ~WindowBench() {
        m_shell.reset();
        VersionKeeping::finish();
    }
    WindowBench(const WindowBench &) = delete;
    WindowBench &operator=(const WindowBench &) = delete;

    TfrmMain &shell() { return *m_shell; }
    const QTemporaryDir &root() const { return m_root; }
    // A path in the throw-away home ("work/" is there for the benchmark's own files).
    QString path(const QString &relative) const { return m_root.filePath(relative); }

private:
    // Sets the environment up before the application reads it.
    struct Environment {
        explicit Environment(const QTemporaryDir &root) { useBenchHome(root); }
    };
    QTemporaryDir m_root;
    Environment m_environment;
    QApplication m_app;
    std::unique_ptr<TfrmMain> m_shell;
};
