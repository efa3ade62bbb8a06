// How the section panel draws its list.
#include "documents/DocumentLayout.h"
#include "editor/SectionListDelegate.h"
#include "editor/SectionPanel.h"

#include <QImage>
#include <QProgressBar>
#include <QTest>
#include <QToolBar>

class TestSectionList : public QObject {
    Q_OBJECT

private slots:
    void thePanelAsLaidOut() {
        SectionPanel panel;
        QCOMPARE(panel.objectName(), QStringLiteral("pnlCTD"));
        QCOMPARE(panel.lbCTD->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(panel.lbCTD->frameShape(), QFrame::NoFrame);
        QCOMPARE(panel.lbCTD->viewport()->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(panel.pbar->isHidden());
        // A document that names no width gets the panel's own.
        QCOMPARE(panel.sizeHint().width(), DocumentLayout::kDefaultPanelWidth);
    }

    void rowsAlternateAndTheFocusedEntryIsMarked() {
        SectionPanel panel;
        for (const char *name : {"One", "Two", "Three", "Four"})
            panel.lbCTD->addItem(QString::fromLatin1(name));
        panel.lbCTD->setCurrentRow(2);
        panel.resize(200, 200);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));

        const QImage image = panel.lbCTD->viewport()->grab().toImage();
        const QPalette palette = panel.lbCTD->palette();
        // A point right of the names, inside each row.
        auto at = [&](int row) {
            const QRect rect = panel.lbCTD->visualItemRect(panel.lbCTD->item(row));
            return image.pixelColor(rect.right() - 10, rect.center().y());
        };
        // Neighbouring rows differ, every other row alike; the focused entry stands out.
        QCOMPARE(at(0), palette.color(QPalette::Base));
        QVERIFY(at(1) != at(0));
        QCOMPARE(at(3), at(1));
        QVERIFY(at(2) != at(0) && at(2) != at(1));

        // The focused selected entry's icon is the marked one (with its band).
        const QColor band = panel.delegate->icon(1).toImage().pixelColor(4, 8);
        QVERIFY(band != panel.delegate->icon(0).toImage().pixelColor(4, 8));
        auto iconPixel = [&](int row) {
            const QRect rect = panel.lbCTD->visualItemRect(panel.lbCTD->item(row));
            return image.pixelColor(rect.left() + 4 + 4, rect.top() + 8);
        };
        QCOMPARE(iconPixel(2), band);
        QVERIFY(iconPixel(0) != band);
        QVERIFY(iconPixel(1) != band);
    }
};

QTEST_MAIN(TestSectionList)
#include "tst_section_list.moc"
