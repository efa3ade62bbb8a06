#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QToolBar;
class NotepadContext;
namespace CommandIcons {
enum class Command;
}

// The markup and field-tag commands of a sectioned window: bracket tags around the selection
// ("Tags" drop-down, the format toolbar above the editor) and the "#FIELD#" tags ("ZestTags"
// drop-down). They act only on a section of a sectioned document; elsewhere they are off.
class NotepadMarkupCommands : public QObject {
    Q_OBJECT
public:
    explicit NotepadMarkupCommands(NotepadContext &window);

    QAction *actFormatBold, *actFormatItalic, *actFormatUnderline, *actAlignLeft, *actAlignCenter,
        *actAlignRight, *actFormatSpeech, *actFormatThought, *actHeader01, *actHeader02,
        *actHeader03, *actHeader04, *actFormatMono, *actHeaderTitle, *actHeaderScene,
        *actFormatQuote, *actTagsBreak;
    // The 24 field tags, in menu order; each inserts its caption.
    QList<QAction *> zestTags;

    QMenu *popTags, *popZestTags;
    QToolBar *tbCTDFormat;

    // Enables the commands for the window's mode (the window's periodic update).
    void updateEnabled(bool sectioned);

public slots:
    // The one handler of the field-tag commands: the sender's caption is the tag.
    void actZestTitleExecute();

private:
    enum class Form { Wrap, StrippedWrap, Block, Single };
    QAction *markup(const char *name, const QString &caption, const QByteArray &tag, Form form,
                    const QKeySequence &keys, CommandIcons::Command picture);
    void apply(const QByteArray &tag, Form form);
    void buildMenus();
    void buildToolbar();

    NotepadContext *w;
    QList<QAction *> m_markup;
};
