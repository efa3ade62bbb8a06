/*
 * Implements the scripted modal seam. Each ModalSeam call builds an Interaction record and takes
 * the next answer from that kind's queue. When the queue is empty it uses a fallback and marks the
 * record unanswered. It then logs the record and returns the answer. execDialog prefers a queued
 * handler to a per-class one, runs it on the live dialog, then closes the dialog through its own
 * accept, reject or done so the dialog's slots run. The query methods only filter the log, and
 * clear empties the log and queues but keeps the class handlers.
 */
#include "support/ScriptedModal.h"

#include <QPointer>

namespace {
// Fills the fields every kind shares; callers set the flags, result and answer afterwards.
ScriptedModal::Interaction interactionOf(ScriptedModal::Kind kind, const QString &caption,
                                         const QString &text, const QString &initial = QString(),
                                         const QString &filter = QString()) {
    ScriptedModal::Interaction interaction;
    interaction.kind = kind;
    interaction.caption = caption;
    interaction.text = text;
    interaction.initial = initial;
    interaction.filter = filter;
    return interaction;
}
} // namespace

ScriptedModal::ScriptedModal(int askFallback) : askFallback(askFallback) {}

void ScriptedModal::queueAsk(int answer) {
    askAnswers.enqueue(answer);
}
void ScriptedModal::queueInput(const QString &text) {
    inputAnswers.enqueue(text);
}
void ScriptedModal::queueInputCancel() {
    inputAnswers.enqueue(std::nullopt);
}
void ScriptedModal::queueFileName(const QString &path) {
    fileNames.enqueue(path);
}
void ScriptedModal::queueFileNames(const QStringList &paths) {
    fileNameLists.enqueue(paths);
}
void ScriptedModal::queueFolderName(const QString &path) {
    folderNames.enqueue(path);
}
void ScriptedModal::queueFont(const QFont &font) {
    fonts.enqueue(font);
}
void ScriptedModal::queueFontCancel() {
    fonts.enqueue(std::nullopt);
}
void ScriptedModal::queueDialog(DialogHandler handler) {
    dialogHandlers.enqueue(handler);
}

void ScriptedModal::setDialogHandler(const QString &className, DialogHandler handler) {
    // An empty handler removes the class entry, so passing {} undoes an earlier registration.
    if (handler)
        classHandlers.insert(className, handler);
    else
        classHandlers.remove(className);
}

ScriptedModal::DialogHandler ScriptedModal::accepting(std::function<void(QDialog *)> fill) {
    // fill is optional; the result is always Accepted, so execDialog then closes the dialog with
    // accept().
    return [fill](QDialog *dialog) {
        if (fill)
            fill(dialog);
        return int(QDialog::Accepted);
    };
}

ScriptedModal::DialogHandler ScriptedModal::rejecting() {
    return [](QDialog *) { return int(QDialog::Rejected); };
}

QList<ScriptedModal::Interaction> ScriptedModal::interactions(Kind kind) const {
    QList<Interaction> found;
    for (const Interaction &interaction : log)
        if (interaction.kind == kind)
            found.append(interaction);
    return found;
}

QStringList ScriptedModal::textsOf(Kind kind) const {
    QStringList texts;
    for (const Interaction &interaction : log)
        if (interaction.kind == kind)
            texts.append(interaction.text);
    return texts;
}

QStringList ScriptedModal::questions() const {
    return textsOf(Kind::Ask);
}
QStringList ScriptedModal::warnings() const {
    return textsOf(Kind::Warning);
}
QStringList ScriptedModal::messages() const {
    return textsOf(Kind::Message);
}

bool ScriptedModal::allAnswered() const {
    // Only the answered flags count, so queued answers nobody used do not make this false;
    // pendingAnswers reports those.
    for (const Interaction &interaction : log)
        if (!interaction.answered)
            return false;
    return true;
}

int ScriptedModal::pendingAnswers() const {
    // Per-class handlers are not counted, as they are never used up.
    return int(askAnswers.size() + inputAnswers.size() + fileNames.size() + fileNameLists.size() +
               folderNames.size() + fonts.size() + dialogHandlers.size());
}

void ScriptedModal::clear() {
    askAnswers.clear();
    inputAnswers.clear();
    fileNames.clear();
    fileNameLists.clear();
    folderNames.clear();
    fonts.clear();
    dialogHandlers.clear();
    log.clear();
}

int ScriptedModal::ask(const QString &question) {
    Interaction interaction = interactionOf(Kind::Ask, QString(), question);
    // answered is read before dequeuing; an empty queue returns the fallback given to the
    // constructor (No by default) or set later.
    interaction.answered = !askAnswers.isEmpty();
    interaction.result = interaction.answered ? askAnswers.dequeue() : askFallback;
    log.append(interaction);
    return interaction.result;
}

int ScriptedModal::askYesNoCancel(const QString &question) {
    Interaction interaction = interactionOf(Kind::Ask, QString(), question);
    interaction.offersCancel = true;
    // Shares askAnswers with ask, but an empty queue gives Cancel rather than askFallback.
    interaction.answered = !askAnswers.isEmpty();
    interaction.result = interaction.answered ? askAnswers.dequeue() : int(Cancel);
    log.append(interaction);
    return interaction.result;
}

int ScriptedModal::askDefaultNo(const QString &question) {
    const int answer = ask(question);
    // ask has just appended its record, so the last one in the log is this question's.
    log.last().noIsDefault = true;
    return answer;
}

void ScriptedModal::warning(const QString &caption, const QString &message) {
    // Nothing is asked here, so these records keep answered true; information is logged as a
    // Message with its caption kept.
    log.append(interactionOf(Kind::Warning, caption, message));
}

void ScriptedModal::message(const QString &text) {
    log.append(interactionOf(Kind::Message, QString(), text));
}

void ScriptedModal::information(const QString &caption, const QString &text) {
    log.append(interactionOf(Kind::Message, caption, text));
}

bool ScriptedModal::inputText(const QString &caption, const QString &prompt, const QString &def,
                              QString *answer) {
    Interaction interaction = interactionOf(Kind::InputText, caption, prompt, def);
    // A queued std::nullopt means Cancel and still counts as answered; only an empty queue marks
    // the record unanswered. On Cancel *answer is left untouched.
    interaction.answered = !inputAnswers.isEmpty();
    const std::optional<QString> given =
        interaction.answered ? inputAnswers.dequeue() : std::nullopt;
    interaction.result = given ? 1 : 0;
    if (given) {
        interaction.answer = *given;
        if (answer)
            *answer = *given;
    }
    log.append(interaction);
    return given.has_value();
}

QString ScriptedModal::takeFileName(Kind kind, const QString &caption, const QString &dir,
                                    const QString &filter) {
    Interaction interaction = interactionOf(kind, caption, QString(), dir, filter);
    // Open and save dialogs share fileNames, so queued names answer them in call order, while
    // folder dialogs use their own queue. An empty queue returns an empty name, which means
    // Cancel.
    QQueue<QString> &queue = kind == Kind::FolderName ? folderNames : fileNames;
    interaction.answered = !queue.isEmpty();
    interaction.answer = interaction.answered ? queue.dequeue() : QString();
    log.append(interaction);
    return interaction.answer;
}

QString ScriptedModal::openFileName(QWidget *, const QString &caption, const QString &dir,
                                    const QString &filter) {
    return takeFileName(Kind::OpenFileName, caption, dir, filter);
}

QStringList ScriptedModal::openFileNames(QWidget *, const QString &caption, const QString &dir,
                                         const QString &filter) {
    Interaction interaction = interactionOf(Kind::OpenFileNames, caption, QString(), dir, filter);
    interaction.answered = !fileNameLists.isEmpty();
    const QStringList paths = interaction.answered ? fileNameLists.dequeue() : QStringList();
    // The list is logged joined by newlines, so an empty list, whether queued or the fallback,
    // logs an empty answer.
    interaction.answer = paths.join(QLatin1Char('\n'));
    log.append(interaction);
    return paths;
}

QString ScriptedModal::saveFileName(QWidget *, const QString &caption, const QString &dir,
                                    const QString &filter) {
    return takeFileName(Kind::SaveFileName, caption, dir, filter);
}

QString ScriptedModal::folderName(QWidget *, const QString &caption, const QString &dir) {
    return takeFileName(Kind::FolderName, caption, dir, QString());
}

bool ScriptedModal::fontDialog(QWidget *, const QString &caption, QFont *font) {
    // The starting font is logged in its toString form. With a null font pointer, initial stays
    // empty and no font is written back.
    Interaction interaction =
        interactionOf(Kind::FontDialog, caption, QString(), font ? font->toString() : QString());
    interaction.answered = !fonts.isEmpty();
    const std::optional<QFont> chosen = interaction.answered ? fonts.dequeue() : std::nullopt;
    interaction.result = chosen ? 1 : 0;
    if (chosen) {
        interaction.answer = chosen->toString();
        if (font)
            *font = *chosen;
    }
    log.append(interaction);
    return chosen.has_value();
}

int ScriptedModal::execDialog(QDialog *dialog) {
    const QString className = QString::fromLatin1(dialog->metaObject()->className());
    // Logged before the handler runs, so anything the handler sets off comes after it.
    const qsizetype index = log.size();
    log.append(interactionOf(Kind::ExecDialog, dialog->windowTitle(), className));

    DialogHandler handler;
    // A queued handler goes first and is used up even when typed for another class. The class
    // handler answers only when the queue is empty. With neither, the dialog is rejected and the
    // record marked unanswered.
    if (!dialogHandlers.isEmpty())
        handler = dialogHandlers.dequeue();
    else
        handler = classHandlers.value(className);
    bool answered = bool(handler);

    // As exec() does: start from result 0, and delete a delete-on-close dialog only at
    // the end.
    QPointer<QDialog> alive(dialog);
    const bool deleteOnClose = dialog->testAttribute(Qt::WA_DeleteOnClose);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setResult(0);
    bool closed = false;
    // finished is emitted by accept, reject and done alike, so closed tells whether the dialog
    // really closed, whoever closed it.
    const QMetaObject::Connection watch =
        QObject::connect(dialog, &QDialog::finished, [&closed] { closed = true; });
    if (showDialogs)
        dialog->show();

    int result = handler ? handler(dialog) : int(QDialog::Rejected);
    // Only a typed handler returns this marker; the dialog is then closed with reject below.
    if (result == WrongDialogClass) {
        answered = false;
        result = QDialog::Rejected;
    }

    // A null QPointer means the handler deleted the dialog, so it is not touched again and the
    // handler's result stands.
    if (alive) {
        // Close it the way the matching button would, so the dialog's own accept() and
        // reject() run; a handler that closed the dialog itself has the last word.
        if (!closed) {
            if (result == QDialog::Accepted)
                dialog->accept();
            else if (result == QDialog::Rejected)
                dialog->reject();
            else
                dialog->done(result);
        }
        // A dialog whose accept() stays open leaves closed false. A second reject is tried, and if
        // that too is refused, the result and visibility are forced so the call still returns.
        if (!closed) {
            // The dialog refused to close (its OK found the input wrong): a person would
            // have to cancel it.
            answered = false;
            dialog->reject();
            if (!closed) {
                dialog->setResult(QDialog::Rejected);
                dialog->hide();
            }
        }
        // The dialog's own result wins, so a code it set itself replaces what the handler
        // returned.
        result = dialog->result();
        QObject::disconnect(watch);
        if (deleteOnClose)
            delete dialog;
    }

    // Written by index because the handler may have logged further interactions after this one.
    log[index].answered = answered;
    log[index].result = result;
    return result;
}
