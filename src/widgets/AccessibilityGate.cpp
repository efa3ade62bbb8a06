#include "widgets/AccessibilityGate.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace AccessibilityGate {

namespace {

class Gate : public QAccessible::ActivationObserver {
public:
    Gate() : m_active(QAccessible::isActive()) {
        QAccessible::installActivationObserver(this);
        // Factories installed later are asked first, so this one is asked before the
        // component's own.
        QAccessible::installFactory(&Gate::interfaceFor);
    }

    bool active() const { return m_active; }

    void accessibilityActiveChanged(bool active) override {
        if (active == m_active)
            return;
        m_active = active;
        // Interfaces built for the other state go; the next query builds the right kind.
        const QList<QPointer<QObject>> editors = std::exchange(m_editors, {});
        for (const QPointer<QObject> &editor : editors) {
            if (!editor)
                continue;
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(editor))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
        }
    }

private:
    static QAccessibleInterface *interfaceFor(const QString &className, QObject *object);

    bool m_active;
    QList<QPointer<QObject>> m_editors; // editors whose interface may be cached
};

Gate *gate = nullptr;

QAccessibleInterface *Gate::interfaceFor(const QString &className, QObject *object) {
    if (className != QLatin1String("QsciScintillaBase") || !object || !object->isWidgetType())
        return nullptr;
    gate->m_editors.removeAll(nullptr);
    if (!gate->m_editors.contains(object))
        gate->m_editors.append(object);
    if (gate->m_active)
        return nullptr; // the component's own, full interface
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::EditableText);
}

} // namespace

void watch(QWidget *editor) {
    if (!gate)
        gate = new Gate; // lives as long as the program: the observer list keeps it
    // An interface the component built before the gate was there gives way to a stand-in.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(editor);
    if (iface && !gate->active() && iface->textInterface())
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

bool clientActive() {
    return gate ? gate->active() : QAccessible::isActive();
}

} // namespace AccessibilityGate
