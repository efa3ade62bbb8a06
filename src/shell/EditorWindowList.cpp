#include "shell/EditorWindowList.h"

#include "editor/TfrmNotepad.h"
#include "shell/WindowPlacement.h"
#include "storage/IoError.h"
#include "storage/WindowPlaces.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace {

// A window that is not on screen yet has no frame to measure: a usual title bar and border.
const QMargins kUsualFrame(4, 30, 4, 4);

// A closed window is hidden by its close; one not shown yet was never hidden on purpose.
bool isOpen(const QWidget *window) {
    return window->isVisible() || !window->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

QMargins frameOf(const QWidget *window) {
    if (!window || !window->isVisible())
        return kUsualFrame;
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    return frame.isNull() ? kUsualFrame : frame;
}

} // namespace

EditorWindowList::EditorWindowList() = default;
EditorWindowList::~EditorWindowList() = default;

void EditorWindowList::setPlacesFile(const QString &file) {
    m_places = std::make_unique<WindowPlaces>(file);
}

void EditorWindowList::add(TfrmNotepad *window) {
    if (window && !m_windows.contains(window)) {
        m_windows << window;
        window->installEventFilter(this);
    }
}

QList<TfrmNotepad *> EditorWindowList::open() const {
    m_windows.removeIf([](const QPointer<TfrmNotepad> &window) { return window.isNull(); });
    QList<TfrmNotepad *> windows;
    for (TfrmNotepad *window : m_windows)
        if (isOpen(window))
            windows << window;
    return windows;
}

void EditorWindowList::show(TfrmNotepad *window, const QString &path) {
    TfrmNotepad *last = nullptr;
    for (TfrmNotepad *other : open())
        if (other != window && other->isVisible())
            last = other;
    const QMargins frame = frameOf(last);
    const QString file = path.isEmpty() ? window->fileName() : path;
    WindowPlaces::Place place;
    const bool known = !file.isEmpty() && m_places && m_places->find(file, &place);
    QScreen *screen = last && last->screen() ? last->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window->resize(1000, 700);
        window->show();
        return;
    }
    QRect rect;
    if (known) {
        QList<QRect> areas{QGuiApplication::primaryScreen()->availableGeometry()};
        for (QScreen *s : QGuiApplication::screens())
            if (s != QGuiApplication::primaryScreen())
                areas << s->availableGeometry();
        rect = WindowPlacement::forFile(QRect(place.x, place.y, place.width, place.height), areas,
                                        frame);
    } else {
        rect = WindowPlacement::forNew(screen->availableGeometry(),
                                       last ? last->normalGeometry() : QRect(), frame);
    }
    // A second window on the same file steps aside rather than hide the first.
    for (TfrmNotepad *other : open())
        if (other != window && other->isVisible() && other->geometry().topLeft() == rect.topLeft())
            rect.translate(WindowPlacement::kCascadeStep, WindowPlacement::kCascadeStep);
    window->setGeometry(rect);
    if (known && place.maximized)
        window->showMaximized();
    else
        window->show();
}

bool EditorWindowList::eventFilter(QObject *watched, QEvent *event) {
    // Closing hides the window (a minimizing hide comes from the window system and is not a
    // close). While the window is being destroyed it is no longer a TfrmNotepad.
    if (event->type() == QEvent::Hide && !event->spontaneous() && m_places) {
        if (auto *window = qobject_cast<TfrmNotepad *>(watched);
            window && !window->fileName().isEmpty()) {
            const QRect normal = window->normalGeometry();
            try {
                m_places->remember(window->fileName(), {normal.x(), normal.y(), normal.width(),
                                                        normal.height(), window->isMaximized()});
            } catch (const IoError &) {
                // Where a window was is a convenience; a list that cannot be written is
                // left as it was.
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
