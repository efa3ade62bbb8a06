/*
 * Builds the markup and field-tag actions of a sectioned window, arranges them into the Tags and
 * ZestTags drop-downs and the format toolbar, and inserts their text into the editor. Each markup
 * action carries a tag and a Form. Triggering it runs apply, which reads the selection, shapes it
 * through MarkupTags according to the form and writes the result back over the selection. All
 * field-tag actions share actZestTitleExecute, which inserts the caption of the action that fired.
 * The constructor must create every action before buildMenus and buildToolbar run, since these
 * only place the pointers already made. updateEnabled switches both groups for the window's mode.
 */
#include "editor/NotepadMarkupCommands.h"

#include "editor/NotepadContext.h"
#include "editor/SectionController.h"
#include "editor/WindowDocument.h"
#include "platform/gui/CommandIcons.h"
#include "storage/MarkupTags.h"
#include "widgets/EditorText.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <Qsci/qsciscintilla.h>

// Makes one markup command, owned by the command window. The tooltip puts the shortcut in the
// platform's own notation after the caption, as "Bold (Ctrl+B)". Adding the action to the command
// window keeps its shortcut live even when no visible menu or toolbar holds it. The lambda copies
// tag and form, so each action keeps its own. m_markup collects the actions for updateEnabled.
QAction *NotepadMarkupCommands::markup(const char *name, const QString &caption,
                                       const QByteArray &tag, Form form, const QKeySequence &keys,
                                       CommandIcons::Command picture) {
    auto *action = new QAction(CommandIcons::icon(picture), caption, w->commandWindow());
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    action->setToolTip(caption + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) +
                       QStringLiteral(")"));
    w->commandWindow()->addAction(action);
    connect(action, &QAction::triggered, this, [this, tag, form] { apply(tag, form); });
    m_markup.append(action);
    return action;
}

NotepadMarkupCommands::NotepadMarkupCommands(NotepadContext &window)
    : QObject(window.commandWindow()), w(&window) {
    using K = QKeySequence;
    using P = CommandIcons::Command;
    // Modifier shorthands that combine with a key, so C | S | Qt::Key_F1 is Ctrl+Shift+F1.
    const auto C = Qt::CTRL, S = Qt::SHIFT, A = Qt::ALT;
    actFormatBold =
        markup("actFormatBold", tr("Bold"), "B", Form::Wrap, K(C | Qt::Key_B), P::TagBold);
    actFormatItalic =
        markup("actFormatItalic", tr("Italic"), "I", Form::Wrap, K(C | Qt::Key_I), P::TagItalic);
    actFormatUnderline = markup("actFormatUnderline", tr("Underline"), "U", Form::Wrap,
                                K(C | Qt::Key_U), P::TagUnderline);
    actAlignLeft = markup("actAlignLeft", tr("Align Left"), "LEFT", Form::Wrap, K(C | Qt::Key_L),
                          P::TagAlignLeft);
    actAlignCenter = markup("actAlignCenter", tr("Align Center"), "CENTER", Form::Wrap,
                            K(C | Qt::Key_E), P::TagAlignCenter);
    actAlignRight = markup("actAlignRight", tr("Align Right"), "RIGHT", Form::Wrap,
                           K(C | Qt::Key_R), P::TagAlignRight);
    actFormatSpeech = markup("actFormatSpeech", tr("Speech"), "SPEECH", Form::Wrap,
                             K(C | S | A | Qt::Key_S), P::TagSpeech);
    actFormatThought = markup("actFormatThought", tr("Thought"), "THOUGHT", Form::Wrap,
                              K(C | S | Qt::Key_T), P::TagThought);
    // The Form decides which MarkupTags call apply makes: headings and Monospaced use
    // StrippedWrap, while the inline styles, alignment, speech and thought above use Wrap.
    actHeader01 = markup("actHeader01", tr("Header 01"), "H1", Form::StrippedWrap,
                         K(C | S | Qt::Key_F1), P::TagHeading1);
    actHeader02 = markup("actHeader02", tr("Header 02"), "H2", Form::StrippedWrap,
                         K(C | S | Qt::Key_F2), P::TagHeading2);
    actHeader03 = markup("actHeader03", tr("Header 03"), "H3", Form::StrippedWrap,
                         K(C | S | Qt::Key_F3), P::TagHeading3);
    actHeader04 = markup("actHeader04", tr("Header 04"), "H4", Form::StrippedWrap,
                         K(C | S | Qt::Key_F4), P::TagHeading4);
    actFormatMono = markup("actFormatMono", tr("Monospaced"), "MONO", Form::StrippedWrap,
                           K(C | Qt::Key_M), P::TagMono);
    // Title, Scene and Quote are the Block commands.
    actHeaderTitle = markup("actHeaderTitle", tr("Title"), "TITLE", Form::Block,
                            K(C | S | Qt::Key_F5), P::TagTitle);
    actHeaderScene = markup("actHeaderScene", tr("Scene"), "SCENE", Form::Block,
                            K(C | S | Qt::Key_F6), P::TagScene);
    actFormatQuote =
        markup("actFormatQuote", tr("Quote"), "QUOTE", Form::Block, K(C | Qt::Key_Q), P::TagQuote);
    // Single inserts only the bracketed tag, "[BREAK]", in place of any selection.
    actTagsBreak = markup("actTagsBreak", tr("Break"), "BREAK", Form::Single, K(C | A | Qt::Key_B),
                          P::TagBreak);

    // The order matters because buildMenus slices zestTags by index: 0–11 go to Properties, 12–16
    // to Library Related, and 17–19, 20–21 and 22–23 to the Standard groups. Inserting or moving
    // an entry shifts which submenu each tag lands in. Each caption is the exact text that gets
    // inserted.
    static const std::pair<const char *, const char *> fields[] = {
        {"actZestTitle", "#TITLE#"},
        {"actZestAuthor", "#AUTHOR#"},
        {"actZestWebsite", "#WEBSITE#"},
        {"actZestEmail", "#EMAIL#"},
        {"actZestSubject", "#SUBJECT#"},
        {"actZestSummary", "#SUMMARY#"},
        {"actZestGenre", "#GENRE#"},
        {"actZestCategory", "#CATEGORY#"},
        {"actZestTAGS", "#TAGS#"},
        {"actZestNotes", "#NOTES#"},
        {"actZestRating", "#RATING#"},
        {"actZestGUIID", "#GUIID#"},
        {"actZestChapterWords", "#CHAPTERWORDS#"},
        {"actZestTotalCount", "#TOTALCOUNT#"},
        {"actZestChapterCount", "#CHAPTERCOUNT#"},
        {"actZestCollectedCount", "#COLLECTEDCOUNT#"},
        {"actZestAVGChapterCount", "#AVGCHAPTERCOUNT#"},
        {"actZestDateTime", "#DATETIME#"},
        {"actZestDate", "#DATE#"},
        {"actZestTime", "#TIME#"},
        {"actZestComputerName", "#COMPUTERNAME#"},
        {"actZestUserName", "#USERNAME#"},
        {"actZestFilename", "#FILENAME#"},
        {"actZestDirectory", "#DIRECTORY#"},
    };
    for (const auto &[name, caption] : fields) {
        // These actions have no shortcut or icon and are kept out of m_markup, because
        // updateEnabled switches them separately: they also need a titled document.
        auto *action = new QAction(QString::fromLatin1(caption), w->commandWindow());
        action->setObjectName(QLatin1String(name));
        // Every field action goes to the same slot, which tells them apart through sender().
        connect(action, &QAction::triggered, this, &NotepadMarkupCommands::actZestTitleExecute);
        zestTags.append(action);
    }
    buildMenus();
    buildToolbar();
}

void NotepadMarkupCommands::buildMenus() {
    popTags = new QMenu(w->commandWindow());
    popTags->setObjectName(QStringLiteral("popTags"));
    QMenu *headings = popTags->addMenu(tr("Headings"));
    headings->addActions({actHeaderTitle, actHeaderScene});
    headings->addSeparator();
    headings->addActions({actHeader01, actHeader02, actHeader03, actHeader04});
    QMenu *align = popTags->addMenu(tr("Align"));
    align->addActions({actAlignLeft, actAlignRight, actAlignCenter});
    QMenu *format = popTags->addMenu(tr("Format"));
    format->addActions({actFormatBold, actFormatItalic, actFormatUnderline});
    format->addSeparator();
    format->addActions({actFormatQuote, actFormatSpeech, actFormatThought, actFormatMono});
    popTags->addSeparator();
    popTags->addMenu(tr("Other Tags"))->addAction(actTagsBreak);

    popZestTags = new QMenu(w->commandWindow());
    popZestTags->setObjectName(QStringLiteral("popZestTags"));
    // mid(start, count) takes slices of the fields table: 12 properties from index 0, then 5
    // library counts from index 12.
    popZestTags->addMenu(tr("Properties"))->addActions(zestTags.mid(0, 12));
    popZestTags->addMenu(tr("Library Related"))->addActions(zestTags.mid(12, 5));
    popZestTags->addSeparator();
    QMenu *standard = popZestTags->addMenu(tr("Standard"));
    // Standard splits indices 17–23 into three groups with separators between them: 17–19, 20–21
    // and 22–23.
    standard->addActions(zestTags.mid(17, 3));
    standard->addSeparator();
    standard->addActions(zestTags.mid(20, 2));
    standard->addSeparator();
    standard->addActions(zestTags.mid(22, 2));
}

// The toolbar holds the same QAction objects as popTags, so enabling or disabling an action
// changes it in both places.
void NotepadMarkupCommands::buildToolbar() {
    tbCTDFormat = new QToolBar(w->commandWindow());
    tbCTDFormat->setObjectName(QStringLiteral("tbCTDFormat"));
    tbCTDFormat->setIconSize(QSize(20, 20));
    tbCTDFormat->setMovable(false);
    const QList<QList<QAction *>> groups = {{actHeader01, actHeader02, actHeader03, actHeader04},
                                            {actHeaderTitle, actHeaderScene},
                                            {actAlignLeft, actAlignCenter, actAlignRight},
                                            {actFormatBold, actFormatItalic, actFormatUnderline},
                                            {actFormatSpeech, actFormatThought, actFormatQuote},
                                            {actTagsBreak, actFormatMono}};
    for (const QList<QAction *> &group : groups) {
        // A separator is added only between groups, because the toolbar is still empty before the
        // first group; six groups give five separators.
        if (!tbCTDFormat->actions().isEmpty())
            tbCTDFormat->addSeparator();
        tbCTDFormat->addActions(group);
    }
}

void NotepadMarkupCommands::updateEnabled(bool sectioned) {
    // Off outside a sectioned document, where they would do nothing.
    for (QAction *a : m_markup)
        a->setEnabled(sectioned);
    // Field tags also need the document to have a file name, the same condition
    // actZestTitleExecute checks before inserting.
    for (QAction *a : zestTags)
        a->setEnabled(sectioned && !w->document().isUntitled());
}

void NotepadMarkupCommands::apply(const QByteArray &tag, Form form) {
    // updateEnabled looks only at the mode. A sectioned window with no section selected, or whose
    // editor does not take text, still has these commands on, and this guard makes them do nothing
    // there.
    if (!w->document().isSectioned() || w->sections()->selectedIndex() < 0 ||
        !w->sections()->editorAcceptsText())
        return;
    QsciScintilla *e = w->editor();
    // The selection is read and replaced as bytes, so the tags go around the editor's content
    // exactly as it is stored.
    const QByteArray selected = EditorText::selectedBytes(e);
    QByteArray text;
    switch (form) {
    case Form::Wrap:
        text = MarkupTags::wrap(selected, tag);
        break;
    case Form::StrippedWrap:
        text = MarkupTags::strippedWrap(selected, tag);
        break;
    case Form::Block:
        text = MarkupTags::block(selected, tag);
        break;
    case Form::Single:
        text = "[" + tag + "]";
        break;
    }
    EditorText::replaceSelection(e, text);
    // Focus goes back to the editor after a menu or toolbar click, so typing continues there.
    e->setFocus();
}

void NotepadMarkupCommands::actZestTitleExecute() {
    // sender() is null when the slot is called directly rather than through a signal, and then
    // nothing is inserted.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action || w->document().isUntitled() || !w->document().isSectioned() ||
        !w->sections()->editorAcceptsText())
        return;
    // The trimmed caption, for example "#AUTHOR#", replaces the selection as UTF-8.
    EditorText::replaceSelection(w->editor(), action->text().trimmed().toUtf8());
}
