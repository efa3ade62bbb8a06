#include "dialogs/TfrmDLGCTDProperties.h"

#include "platform/gui/CommandIcons.h"

#include "dialogs/OkCancelButtons.h"

#include "documents/DocumentLayout.h"
#include "documents/DocumentProperties.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QStringList texts(const QByteArrayList &list) {
    QStringList out;
    for (const QByteArray &item : list)
        out << QString::fromUtf8(item);
    return out;
}

constexpr int RowHeight = 23;
constexpr int LabelWidth = 128;

QLabel *rowLabel(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A plain caption beside its field, as forms are laid out on a current desktop: no box of
    // its own, and wide enough for its bold text in any font.
    label->setMinimumSize(LabelWidth, RowHeight);
    return label;
}

QComboBox *choiceBox(const QStringList &choices, QWidget *parent) {
    auto *box = new QComboBox(parent);
    box->setEditable(true); // a value outside the choices can be typed
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(choices);
    box->setCurrentIndex(-1);
    box->setFixedHeight(RowHeight);
    return box;
}

// Properties are stored as single lines: a line break pasted into a field becomes a blank
// instead of a value the document would refuse.
QString withBlanksForLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const QChar c : {QChar(u'\r'), QChar(u'\n'), QChar(QChar::LineSeparator),
                          QChar(QChar::ParagraphSeparator)})
        text.replace(c, QLatin1Char(' '));
    return text;
}

void keepSingleLine(QLineEdit *edit) {
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString &text) {
        const QString fixed = withBlanksForLineBreaks(text);
        if (fixed == text)
            return;
        const int caret = edit->cursorPosition() - int(text.size() - fixed.size());
        edit->setText(fixed);
        edit->setCursorPosition(qBound(0, caret, int(fixed.size())));
    });
}

} // namespace

TfrmDLGCTDProperties::TfrmDLGCTDProperties(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDLGCTDProperties"));
    setWindowTitle(tr("CTD/STXT File Properties"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    pgProperties = new QTabWidget(this);
    auto *general = new QWidget(pgProperties);
    auto *grid = new QGridLayout(general);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);

    auto edit = [general] {
        auto *line = new QLineEdit(general);
        line->setFixedHeight(RowHeight);
        return line;
    };
    txtTitle = edit();
    txtAuthor = edit();
    txtWebsite = edit();
    txtEmail = edit();
    txtSubject = edit();
    cboGenre = choiceBox(texts(GenreChoices()), general);
    txtCategory = edit();
    txtSummary = edit();
    cboRating = choiceBox(texts(RatingChoices()), general);
    txtTags = edit();
    txtGUIID = edit();
    // The identifier is shown, selectable for copying, but not typed into: no frame and the
    // dialog's own background, so it does not look like a field; "..." makes a new one.
    txtGUIID->setReadOnly(true);
    txtGUIID->setFrame(false);
    txtGUIID->setFocusPolicy(Qt::ClickFocus);
    QPalette idPalette = txtGUIID->palette();
    idPalette.setColor(QPalette::Base, idPalette.color(QPalette::Window));
    txtGUIID->setPalette(idPalette);
    txtGUIID->setToolTip(tr("The document's identifier"));
    // Wide enough for the whole identifier in the font in use, whatever the style.
    txtGUIID->setMinimumWidth(txtGUIID->fontMetrics().horizontalAdvance(
                                  QStringLiteral("{00000000-0000-0000-0000-000000000000}")) +
                              txtGUIID->textMargins().left() + txtGUIID->textMargins().right() +
                              16);
    for (QLineEdit *field : {txtTitle, txtAuthor, txtWebsite, txtEmail, txtSubject, txtCategory,
                             txtSummary, txtTags, cboGenre->lineEdit(), cboRating->lineEdit()})
        keepSingleLine(field);

    btnRegenGUIID = new QToolButton(general);
    btnRegenGUIID->setText(QStringLiteral("..."));
    btnRegenGUIID->setFixedSize(RowHeight, RowHeight);
    btnRegenGUIID->setCursor(Qt::PointingHandCursor);
    connect(btnRegenGUIID, &QToolButton::clicked, this, &TfrmDLGCTDProperties::btnRegenGUIIDClick);

    const QList<QPair<QString, QWidget *>> rows = {
        {tr("Title : "), txtTitle},       {tr("Author : "), txtAuthor},
        {tr("Website : "), txtWebsite},   {tr("E-Mail : "), txtEmail},
        {tr("Subject : "), txtSubject},   {tr("Genre : "), cboGenre},
        {tr("Category : "), txtCategory}, {tr("Summary : "), txtSummary},
        {tr("Rating : "), cboRating},     {tr("Tags : "), txtTags},
        {tr("ID : "), txtGUIID}};
    int row = 0;
    for (const auto &[text, field] : rows) {
        grid->addWidget(rowLabel(text, general), row, 0);
        if (field == txtGUIID) {
            auto *idRow = new QHBoxLayout;
            idRow->setSpacing(0);
            idRow->addWidget(txtGUIID, 1);
            idRow->addWidget(btnRegenGUIID);
            grid->addLayout(idRow, row, 1);
        } else {
            grid->addWidget(field, row, 1);
        }
        ++row;
    }
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    pgProperties->addTab(general, CommandIcons::icon(CommandIcons::Command::FileProperties),
                         tr("General"));

    auto *notesPage = new QWidget(pgProperties);
    auto *notesLayout = new QVBoxLayout(notesPage);
    notesLayout->setContentsMargins(4, 4, 4, 4);
    auto *notesLabel = new QLabel(tr("Notes : "), notesPage);
    memNotes = new QPlainTextEdit(notesPage);
    memNotes->setTabChangesFocus(false); // tab characters belong to the notes
    memNotes->setLineWrapMode(QPlainTextEdit::NoWrap);
    memNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memNotes->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    notesLabel->setBuddy(memNotes);
    notesLayout->addWidget(notesLabel);
    notesLayout->addWidget(memNotes, 1);
    pgProperties->addTab(notesPage, CommandIcons::icon(CommandIcons::Command::Notes), tr("Notes"));

    QDialogButtonBox *buttons = makeOkCancelButtons(this, &btnOK, &btnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pgProperties, 1);
    layout->addWidget(buttons);
    // The usual size, widened where the font needs it to show the identifier whole.
    setFixedSize(qMax(441, sizeHint().width()), qMax(328, sizeHint().height()));
}

void TfrmDLGCTDProperties::btnRegenGUIIDClick() {
    txtGUIID->setText(QString::fromLatin1(NewGUIID()));
}

void TfrmDLGCTDProperties::setNotes(const QByteArrayList &lines) {
    QStringList text;
    text.reserve(lines.size());
    for (const QByteArray &line : lines)
        text << QString::fromUtf8(line);
    memNotes->setPlainText(text.join(QLatin1Char('\n')));
}

QByteArrayList TfrmDLGCTDProperties::notes() const {
    // The raw text keeps non-breaking spaces, which the plain-text export turns into blanks.
    QString text = memNotes->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    QByteArrayList lines;
    if (text.isEmpty())
        return lines;
    const QStringList parts = text.split(QLatin1Char('\n'));
    lines.reserve(parts.size());
    for (const QString &part : parts)
        lines << part.toUtf8();
    return lines;
}
