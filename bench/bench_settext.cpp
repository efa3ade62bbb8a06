// The floor for opening a big file: the file's bytes read and handed to a bare editor
// component that is on screen, nothing else. Prints the median of several runs in ms.
// Without a file (as `make bench` runs it) a 50 MB text made in memory is used.
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    QByteArray made;
    if (argc < 2) {
        while (made.size() < 50'000'000)
            made += "lorem ipsum dolor sit amet, caf\xc3\xa9 \xe2\x82\xac\ttab consectetur\n";
    }
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QsciScintilla editor;
        editor.setUtf8(true);
        editor.show();
        QElapsedTimer clock;
        clock.start();
        QByteArray bytes = made;
        if (argc >= 2) {
            QFile file(QString::fromLocal8Bit(argv[1]));
            if (!file.open(QIODevice::ReadOnly))
                return 1;
            bytes = file.readAll();
        }
        editor.SendScintilla(QsciScintillaBase::SCI_SETTEXT, bytes.constData());
        editor.repaint();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    if (argc < 2)
        std::printf("bare SCI_SETTEXT of 50 MB made in memory, on screen: %.0f ms (median of %d)\n",
                    ms[ms.size() / 2], runs);
    else
        std::printf("%.0f\n", ms[ms.size() / 2]);
    return 0;
}
