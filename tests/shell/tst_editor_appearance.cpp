#include "editor/TfrmNotepad.h"
#include "shell/EditorAppearance.h"
#include "support/FakeEditorShell.h"
#include "widgets/EditorSetup.h"

#include <Qsci/qscilexerproperties.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QPalette>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// A style's colour as the editor draws it (Scintilla keeps 00BBGGRR).
QColor styleColour(QsciScintilla *editor, int message, int style) {
    const long value = editor->SendScintilla(message, static_cast<unsigned long>(style));
    return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}
QColor paperOf(QsciScintilla *editor, int style = QsciScintillaBase::STYLE_DEFAULT) {
    return styleColour(editor, QsciScintillaBase::SCI_STYLEGETBACK, style);
}
QColor textOf(QsciScintilla *editor, int style = QsciScintillaBase::STYLE_DEFAULT) {
    return styleColour(editor, QsciScintillaBase::SCI_STYLEGETFORE, style);
}

// A new application palette as the desktop sends it. A test runs no event loop, and without
// one QApplication tells no widget of the change, so the test tells them as it would.
void setPalette(const QPalette &palette, const QList<QWidget *> &widgets) {
    QApplication::setPalette(palette);
    QEvent change(QEvent::ApplicationPaletteChange);
    for (QWidget *w : widgets)
        QApplication::sendEvent(w, &change);
}

QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0x6e, 0xb4));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

} // namespace

class TestEditorAppearance : public QObject {
    Q_OBJECT

    QPalette m_light;

private slots:
    void initTestCase() { m_light = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(m_light); }

    // On a dark desktop the editor is dark, whatever the settings file holds until the user
    // picks colours of their own; the colours picked are kept on any desktop.
    void followsTheDesktopUnlessChosen_data() {
        QTest::addColumn<bool>("darkDesktop");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("darkEditor");
        QTest::newRow("light desktop") << false << false << false;
        QTest::newRow("dark desktop") << true << false << true;
        QTest::newRow("dark desktop, paper chosen") << true << true << false;
        QTest::newRow("light desktop, paper chosen") << false << true << false;
    }
    void followsTheDesktopUnlessChosen() {
        QFETCH(bool, darkDesktop);
        QFETCH(bool, chosen);
        QFETCH(bool, darkEditor);
        QTemporaryDir data;
        FakeEditorShell shell(data.path());
        // The picker writes its starting colours even when cancelled: those do not count.
        shell.setShellSettings(
            {{SettingKey::EditorForeColor, quint32(0x000000)},
             {SettingKey::EditorBackColor, quint32(chosen ? 0xE0F0FF : 0xFFFFFF)}});
        if (darkDesktop)
            QApplication::setPalette(darkPalette());
        // A window of its own, as the shell makes it, then with the shell's settings applied.
        auto window = std::make_unique<TfrmNotepad>(shell);
        QsciScintilla *editor = window->editor();
        QCOMPARE(EditorSetup::isDark(paperOf(editor)), darkDesktop);
        EditorAppearance::apply(shell.SettingsFile, editor);
        QCOMPARE(EditorSetup::isDark(paperOf(editor)), darkEditor);
        if (chosen)
            QCOMPARE(paperOf(editor), QColor(0xFF, 0xF0, 0xE0));
        // Text, line numbers and the caret stand out from the paper.
        const int paper = paperOf(editor).lightness();
        QVERIFY(qAbs(textOf(editor, 0).lightness() - paper) > 120);
        QVERIFY(qAbs(textOf(editor, QsciScintillaBase::STYLE_LINENUMBER).lightness() -
                     paperOf(editor, QsciScintillaBase::STYLE_LINENUMBER).lightness()) > 60);
        const long caret = editor->SendScintilla(QsciScintillaBase::SCI_GETCARETFORE);
        QVERIFY(qAbs(QColor(int(caret & 0xff), int((caret >> 8) & 0xff), int((caret >> 16) & 0xff))
                         .lightness() -
                     paper) > 120);
    }

    // A change of the desktop's colours reaches open editors at once, highlighted ones too;
    // colours the user chose stay.
    void followsAPaletteChange() {
        QTemporaryDir data;
        FakeEditorShell shell(data.path());
        QWidget window; // the palette reaches the editors of a window
        QsciScintilla plain(&window), highlighted(&window), chosen(&window);
        for (QsciScintilla *e : {&plain, &highlighted, &chosen})
            EditorSetup::configure(e);
        highlighted.setLexer(new QsciLexerProperties(&highlighted));
        for (QsciScintilla *e : {&plain, &highlighted})
            EditorAppearance::apply(shell.SettingsFile, e);
        EditorSetup::setUserColours(&chosen, QColor(0x20, 0x20, 0x60), QColor(0xff, 0xff, 0xe0));
        QVERIFY(!EditorSetup::isDark(paperOf(&plain)));
        QVERIFY(!EditorSetup::isDark(paperOf(&highlighted, 0)));

        setPalette(darkPalette(), {&plain, &highlighted, &chosen});
        QVERIFY(EditorSetup::isDark(paperOf(&plain)));
        QVERIFY(EditorSetup::isDark(paperOf(&highlighted, 0)));
        // The highlighter's own colours (sections in navy) are lightened to stay readable.
        for (int style = 1; style <= 5; ++style)
            QVERIFY2(textOf(&highlighted, style).lightness() > 128,
                     qPrintable(QString::number(style)));
        QCOMPARE(paperOf(&chosen), QColor(0xff, 0xff, 0xe0));

        setPalette(m_light, {&plain, &highlighted, &chosen});
        QVERIFY(!EditorSetup::isDark(paperOf(&plain)));
        QVERIFY(!EditorSetup::isDark(paperOf(&highlighted, 0)));
    }
};

QTEST_MAIN(TestEditorAppearance)
#include "tst_editor_appearance.moc"
