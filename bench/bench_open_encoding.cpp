// Opening a 50 MB Windows-1252 file in an editor window (detected from its first
// kDetectLimit bytes, decoded to UTF-8, handed to the editor) against opening a 50 MB UTF-8
// file of the same text the same way (handed over as it is), both measured in the same run.
// The target is a ratio of at most 1.5.
#include "BenchTiming.h"
#include "WindowBench.h"
#include "editor/TfrmNotepad.h"
#include "encoding/TextEncoding.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFile>

#include <cstdio>

namespace {

constexpr qsizetype kBytes = 50 * 1024 * 1024;
constexpr int kRuns = 3;
constexpr double kTarget = 1.5;

// Ordinary French prose: about one letter in forty is accented.
QByteArray makeText(bool legacy) {
    const QByteArray line =
        legacy
            ? QByteArray("Le caf\xE9 de la place est ouvert tous les jours depuis le matin "
                         "jusqu'au soir, et les habitants du quartier y viennent lire le "
                         "journal. On y parle du march\xE9 et des \xE9lections qui approchent; "
                         "le patron conna\xEEt chacun par son pr\xE9nom.\r\n")
            : QByteArray("Le caf\xC3\xA9 de la place est ouvert tous les jours depuis le matin "
                         "jusqu'au soir, et les habitants du quartier y viennent lire le "
                         "journal. On y parle du march\xC3\xA9 et des \xC3\xA9lections qui "
                         "approchent; le patron conna\xC3\xAEt chacun par son pr\xC3\xA9nom.\r\n");
    QByteArray text;
    text.reserve(kBytes + line.size());
    while (text.size() < kBytes)
        text += line;
    return text;
}

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv) {
    WindowBench bench(argc, argv);

    const QString utf8Path = bench.path("work/utf8.txt");
    const QString legacyPath = bench.path("work/cp1252.txt");
    if (!writeFile(utf8Path, makeText(false)) || !writeFile(legacyPath, makeText(true)))
        return 1;

    QByteArray shownUtf8, shownLegacy;
    const auto open = [&](const QString &path, QByteArray *shown) {
        TfrmNotepad window(bench.shell());
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        if (!window.LoadFile(path))
            std::fprintf(stderr, "LoadFile failed\n");
        if (shown && shown->isEmpty())
            *shown = window.statusText(4).toUtf8() + " " +
                     QByteArray::number(
                         window.editor()->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    };
    const double utf8 = medianMs(kRuns, [&] { open(utf8Path, &shownUtf8); });
    const double legacy = medianMs(kRuns, [&] { open(legacyPath, &shownLegacy); });
    const double ratio = legacy / utf8;
    std::printf("bench_open_encoding: 50 MB plain file through the editor window, median of %d\n",
                kRuns);
    std::printf("  open UTF-8 file:        %8.1f ms  (floor; %s bytes shown)\n", utf8,
                shownUtf8.constData());
    std::printf("  open Windows-1252 file: %8.1f ms  (%s bytes shown)\n", legacy,
                shownLegacy.constData());
    std::printf("  ratio %.2f (target <= %.1f) %s; detection reads at most %lld KB\n", ratio,
                kTarget, ratio <= kTarget ? "ok" : "SLOW",
                static_cast<long long>(TextEncoding::kDetectLimit / 1024));
    return ratio <= kTarget ? 0 : 2;
}
