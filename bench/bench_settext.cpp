// The floor for opening a big file: the file's bytes read and handed to a bare editor
// component that is on screen, nothing else. Prints the median of several runs in ms.
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_settext FILE [RUNS]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QsciScintilla editor;
        editor.setUtf8(true);
        editor.show();
        QElapsedTimer clock;
        clock.start();
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray bytes = file.readAll();
        editor.SendScintilla(QsciScintillaBase::SCI_SETTEXT, bytes.constData());
        editor.repaint();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%.0f\n", ms[ms.size() / 2]);
    return 0;
}
