#pragma once

#include <QObject>
#include <QString>
#include <memory>

class BackgroundJob;
class QAction;
class QMenu;
class SectionController;
class SectionHost;

// The "Import" drop-down of a sectioned window: TXT, HTML, RTF and ePUB files become new
// sections, or replace the text of the selected one. The document work is the importers'
// core and runs on a worker thread; meanwhile the window is busy (it takes no commands), the
// progress bar under the section list moves and the window still paints, moves and closes
// (a close waits for the file being imported, then the window closes).
class SectionImportCommands : public QObject {
    Q_OBJECT
public:
    SectionImportCommands(SectionHost *host, SectionController *sections,
                          QObject *parent = nullptr);
    ~SectionImportCommands() override;

    QMenu *popCTDImport;
    QAction *actCTDImportRTF, *actCTDImportTXT, *actCTDImportHTML, *actCTDImportEPUB,
        *actCTDImportIntoRTF, *actCTDImportIntoTXT, *actCTDImportIntoHTML;

    bool isRunning() const;
    // Asks a running import to stop after the file it is on; what was imported stays.
    void cancel();

signals:
    // An import has ended and the window shows its outcome.
    void importFinished();

public slots:
    void actCTDImportRTFExecute();
    void actCTDImportTXTExecute();
    void actCTDImportHTMLExecute();
    void actCTDImportEPUBExecute();
    void actCTDImportIntoRTFExecute();
    void actCTDImportIntoTXTExecute();
    void actCTDImportIntoHTMLExecute();

private:
    struct Command;
    struct Outcome;
    void run(const Command &command);
    void importNewSections(const Command &command, const QStringList &files);
    void importIntoSection(const Command &command, const QString &file, int selected);
    void showProgress(int done, int total);
    void finish();

    SectionHost *host;
    SectionController *sections;
    BackgroundJob *job;
    std::shared_ptr<Outcome> m_outcome;
};
