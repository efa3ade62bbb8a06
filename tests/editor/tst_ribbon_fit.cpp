#include "helpers/EditorFixture.h"

#include "editor/TfrmNotepad.h"
#include "platform/gui/Ribbon.h"
#include "support/WindowParts.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

using Mode = RibbonPane::Mode;

namespace {

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QList<RibbonPane *> shownPanes(RibbonTab *tab) {
    QList<RibbonPane *> shown;
    for (RibbonPane *p : tab->panes())
        if (!p->isHidden())
            shown << p;
    return shown;
}

QList<Mode> modesOf(RibbonTab *tab) {
    QList<Mode> modes;
    for (RibbonPane *p : tab->panes())
        if (!p->isHidden())
            modes << p->mode();
    return modes;
}

// What the user sees of a tab: every shown button and caption whole (never narrower or
// lower than it asks for, so no label is cut to "..."), inside the ribbon and apart.
QString faultsOf(Ribbon *ribbon, RibbonTab *tab) {
    QList<QPair<QRect, QString>> seen;
    for (QWidget *part : tab->findChildren<QWidget *>()) {
        if (!part->isVisibleTo(ribbon) ||
            !(qobject_cast<QToolButton *>(part) || qobject_cast<QLabel *>(part)))
            continue;
        const QString name =
            part->objectName() + QLatin1Char('/') +
            (qobject_cast<QToolButton *>(part) ? qobject_cast<QToolButton *>(part)->text()
                                               : qobject_cast<QLabel *>(part)->text());
        const QRect at(part->mapTo(ribbon, QPoint(0, 0)), part->size());
        if (part->width() < part->sizeHint().width() || part->height() < part->sizeHint().height())
            return name + QStringLiteral(" is cut");
        if (!ribbon->rect().contains(at))
            return name + QStringLiteral(" lies outside the ribbon");
        if (qobject_cast<QToolButton *>(part)) {
            for (const auto &[other, otherName] : std::as_const(seen))
                if (other.intersects(at))
                    return name + QStringLiteral(" overlaps ") + otherName;
            seen << qMakePair(at, name);
        }
    }
    return QString();
}

} // namespace

class TestRibbonFit : public QObject {
    Q_OBJECT

private slots:
    // From the full width of a laptop screen down to a third of it, each tab fits: panes
    // from the right show icons only, then turn into drop-downs, and only as far as needed.
    void fitsEveryWidth_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("sectioned");
        QTest::newRow("General, plain text") << "General" << false;
        QTest::newRow("General, sectioned") << "General" << true;
        QTest::newRow("CTD") << "CTD" << true;
        QTest::newRow("View") << "View" << false;
    }
    void fitsEveryWidth() {
        QFETCH(QString, tab);
        QFETCH(bool, sectioned);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        if (sectioned) {
            const QString file = fx.workPath("s.stxt");
            EditorFixture::writeDocument(file, {{"One", {"text"}}, {"Two", {"more"}}});
            QVERIFY(w->LoadFile(file));
        }
        auto *ribbon = partOf<Ribbon>(w, "tbNotepad");
        RibbonTab *page = ribbon->ribbonTab(tab);
        QVERIFY(page);
        ribbon->setCurrentWidget(page);
        w->show();
        QList<Mode> before;
        for (const int width : {1366, 1366 * 2 / 3, 1366 / 2, 1366 / 3}) {
            w->resize(width, 700);
            settle();
            const QList<Mode> modes = modesOf(page);
            const QString at = tab + QStringLiteral(" at ") + QString::number(ribbon->width());
            QVERIFY2(faultsOf(ribbon, page).isEmpty(),
                     qPrintable(at + ": " + faultsOf(ribbon, page)));
            int total = 0;
            for (RibbonPane *p : page->panes())
                if (!p->isHidden())
                    total += p->widthFor(p->mode());
            QVERIFY2(total <= ribbon->width(), qPrintable(at));
            if (width == 1366) {
                QString shown;
                for (RibbonPane *p : page->panes())
                    shown += QStringLiteral(" %1=%2/%3")
                                 .arg(p->title())
                                 .arg(int(p->mode()))
                                 .arg(p->widthFor(Mode::Full));
                QVERIFY2(!modes.contains(Mode::IconsOnly) && !modes.contains(Mode::DropDown),
                         qPrintable(at + shown));
            }
            // Narrower never shows more: no pane goes back to a fuller mode.
            for (qsizetype i = 0; i < before.size() && i < modes.size(); ++i)
                QVERIFY2(int(modes[i]) >= int(before[i]), qPrintable(at));
            // Panes are reduced from the right, all to icons before any to a drop-down: a
            // pane left fuller than that order gives could not have become narrower.
            const QList<RibbonPane *> shown = shownPanes(page);
            for (qsizetype i = 0; i < shown.size(); ++i)
                for (qsizetype j = 0; j < shown.size(); ++j) {
                    const bool fuller = int(modes[j]) < int(modes[i]);
                    const bool inOrder =
                        j > i || (modes[i] == Mode::DropDown && modes[j] == Mode::Full);
                    if (fuller && inOrder) {
                        const Mode next = Mode(int(modes[j]) + 1);
                        QVERIFY2(shown[j]->widthFor(next) >= shown[j]->widthFor(modes[j]),
                                 qPrintable(at + ": " + shown[j]->title() + " kept"));
                    }
                }
            before = modes;
        }
    }

    // The widths come from what the panes ask for: a ribbon just wide enough for every label
    // keeps them, one pixel less reduces the rightmost pane that can give something.
    void reducesAtTheWidthOfItsLabels() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        auto *ribbon = partOf<Ribbon>(fx.window, "tbNotepad");
        RibbonTab *page = ribbon->ribbonTab("General");
        int full = 2; // the row's margins
        for (RibbonPane *p : page->panes())
            if (!p->isHidden())
                full += p->widthFor(Mode::Full);
        page->fitTo(full + 2);
        QVERIFY(!modesOf(page).contains(Mode::IconsOnly));
        page->fitTo(full + 1);
        QCOMPARE(modesOf(page).count(Mode::IconsOnly), 1);
        QCOMPARE(modesOf(page).last(), Mode::IconsOnly);
    }

    // A pane turned into a drop-down offers its commands: actions as entries, drop-downs as
    // submenus, hidden buttons left out; and its buttons still tell what they do.
    void dropDownHoldsThePanesCommands() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        auto *ribbon = partOf<Ribbon>(fx.window, "tbNotepad");
        RibbonPane *file = ribbon->ribbonTab("General")->pane("File");
        file->setMode(Mode::IconsOnly);
        for (QToolButton *b : file->buttons())
            QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->text()));
        file->setMode(Mode::DropDown);
        QMenu *menu = file->dropDownButton()->menu();
        emit menu->aboutToShow();
        QStringList entries;
        for (QAction *a : menu->actions())
            entries << (a->menu() ? QStringLiteral(">") : QString()) + a->text();
        // New's and Save As's menus hold their commands themselves.
        QCOMPARE(entries, (QStringList{">New", "Open", ">Recent Files", "Save", ">Save As",
                                       "Export", ">Print"}));
        // A button hidden (as Export may be) is left out, and the pane's widths are measured
        // again without it.
        const int before = file->widthFor(Mode::Full);
        for (QToolButton *b : file->buttons())
            if (b->defaultAction() == actionOf(fx.window, "actFileExport"))
                b->hide();
        QVERIFY(file->widthFor(Mode::Full) < before);
        emit menu->aboutToShow();
        QVERIFY(!menu->actions().contains(actionOf(fx.window, "actFileExport")));
    }

    // Ctrl+F1 hides the ribbon down to its tabs and brings it back; the choice outlives the
    // window. A click on a tab while hidden shows the panes until a command runs.
    void hidingIsRemembered() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        auto *ribbon = partOf<Ribbon>(w, "tbNotepad");
        QAction *hide = actionOf(w, "actViewHideRibbon");
        QCOMPARE(hide->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
        QVERIFY(actionOf(w, "actHelpAbout")->shortcut().isEmpty());
        w->show();
        settle();
        const int full = ribbon->height();
        QVERIFY(!ribbon->isMinimized());
        hide->trigger();
        QVERIFY(ribbon->isMinimized());
        QVERIFY(ribbon->height() < full / 2);
        QCOMPARE(fx.shell.shellSetting(SettingKey::EditorHideRibbon).toBool(), true);

        TfrmNotepad *next = fx.newWindow();
        auto *nextRibbon = partOf<Ribbon>(next, "tbNotepad");
        QVERIFY(nextRibbon->isMinimized());
        next->show();
        settle();
        emit nextRibbon->tabBarClicked(0);
        QVERIFY(nextRibbon->isPeeking());
        QCOMPARE(nextRibbon->height(), full);
        emit nextRibbon->ribbonTab("General")->commandRun();
        settle();
        QVERIFY(!nextRibbon->isPeeking());
        QVERIFY(nextRibbon->isMinimized());

        emit nextRibbon->tabBarDoubleClicked(0); // as Ctrl+F1
        QVERIFY(!nextRibbon->isMinimized());
        QCOMPARE(nextRibbon->height(), full);
        QCOMPARE(fx.shell.shellSetting(SettingKey::EditorHideRibbon).toBool(), false);
    }
};

QTEST_MAIN(TestRibbonFit)
#include "tst_ribbon_fit.moc"
