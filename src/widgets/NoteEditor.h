#pragma once

#include <QString>
#include <QWidget>

class QAction;
class QMenu;
class QToolBar;
class QsciScintilla;

// The text editor of the compose dialogs (Add To, Quick File) with its toolbar: a tool that
// empties the text, Cut, Copy and Paste, Save As and Load where the dialog offers them, and a
// Templates tool that pops up `popTemplate` (the dialog fills it as it shows).
class NoteEditor : public QWidget {
    Q_OBJECT
public:
    struct Tools {
        const char *clearName;       // the emptying tool's object name
        QString clearCaption;        // and caption
        bool askBeforeClear = false; // "Are you sure?" before typed text is thrown away
        bool fileTools = false;      // Save As and Load
    };
    explicit NoteEditor(const Tools &tools, QWidget *parent = nullptr);

    QToolBar *tbTools;
    QAction *btnClear, *btnCut, *btnCopy, *btnPaste, *btnNewTemplate;
    QAction *btnSaveAs = nullptr, *btnLoadText = nullptr; // only with `fileTools`
    QMenu *popTemplate;
    QsciScintilla *synEdit;

    // The text of an expanded template, an edit of its own (so Clear asks before it goes).
    void setTemplateText(const QByteArray &text);

public slots:
    void btnClearClick();
    void btnCutClick();
    void btnCopyClick();
    void btnPasteClick();
    void btnLoadTextClick();
    void btnSaveAsClick();
    void btnNewTemplateClick();

private:
    bool m_askBeforeClear;
};
