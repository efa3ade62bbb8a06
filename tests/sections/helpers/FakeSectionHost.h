#pragma once

#include "editor/SectionHost.h"

#include <QStringList>
#include <QWidget>

class QsciScintilla;
class SectionController;

// An editor window reduced to what the sectioned mode needs: a bare editor, a file name,
// the modified flag and the defaults. Saving and loading follow the window's sectioned
// branches (the controller's saveDocument / openDocument) and are counted.
class FakeSectionHost : public SectionHost {
public:
    FakeSectionHost();
    ~FakeSectionHost() override;

    // Creates the controller on this host (the fake owns it).
    SectionController *attach();
    // LoadFile of a sectioned document; throws what openDocument throws.
    void open(const QString &name);

    QWidget *hostWidget() override { return &window; }
    QsciScintilla *hostEditor() override { return editor; }
    QString hostFileName() const override { return fileName; }
    void setHostFileName(const QString &name) override { fileName = name; }
    bool hostIsModified() const override { return modified; }
    void setHostIsModified(bool value) override { modified = value; }
    void refreshHostFileStamp() override { ++stampRefreshes; }
    void hostSave() override;
    void hostSaveFile(const QString &name) override;
    void hostLoadFile(const QString &name) override;
    void hostShowStatus(const QString &text) override { statusTexts << text; }
    void hostShowNotice(const QString &text) override { notices << text; }
    bool hostLeaveContent(const QString &question) override;
    DocumentDefaults &hostDefaults() override { return defaults; }
    void hostCloseSearchDialogs() override { ++searchDialogCloses; }

    // The editor's text, and replacing it as typing would (not as a load).
    QByteArray text() const;
    void type(const QByteArray &text);

    QWidget window;
    QsciScintilla *editor;
    SectionController *controller = nullptr;
    QString fileName;
    bool modified = false;
    DocumentDefaults defaults;
    int saves = 0, loads = 0, stampRefreshes = 0, searchDialogCloses = 0, leaveQuestions = 0;
    QStringList loadedNames, saveErrors, statusTexts, notices;
};
