// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/child_list_notifier.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace karvell {

// One showing of a control, as screen readers meet it (see ChildListNotifier
// for why each showing is an object of its own). While it is the control's
// showing it reads as the control does; once the control has been hidden it
// reads as hidden, and stays so for a reader that still asks about it.
class Showing final : public QObject {
public:
    Showing(QWidget& control, QObject* owner)
        : QObject(owner)
        , control_(&control)
    {
        setObjectName(control.objectName());
    }

    QWidget* control() const { return control_; }
    bool isOver() const { return over_; }
    void end() { over_ = true; }

private:
    QPointer<QWidget> control_;
    bool over_ = false;
};

namespace {

class ShowingAccessible final : public QAccessibleObject {
public:
    explicit ShowingAccessible(Showing* showing)
        : QAccessibleObject(showing)
    {
    }

    bool isValid() const override { return QAccessibleObject::isValid() && control() != nullptr; }
    QAccessibleInterface* parent() const override
    {
        QWidget* shown = showing().control();
        return shown == nullptr ? nullptr : QAccessible::queryAccessibleInterface(shown->parentWidget());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QWindow* window() const override { return control() == nullptr ? nullptr : control()->window(); }

    QAccessible::Role role() const override { return control() == nullptr ? QAccessible::NoRole : control()->role(); }
    QString text(QAccessible::Text kind) const override
    {
        return control() == nullptr ? QString() : control()->text(kind);
    }
    QRect rect() const override { return showing().isOver() || control() == nullptr ? QRect() : control()->rect(); }
    QAccessible::State state() const override
    {
        if (!showing().isOver() && control() != nullptr)
            return control()->state();
        QAccessible::State hidden;
        hidden.invisible = true;
        return hidden;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return control() == nullptr ? nullptr : control()->interface_cast(type);
    }

private:
    const Showing& showing() const { return *static_cast<const Showing*>(object()); }
    QAccessibleInterface* control() const
    {
        QWidget* shown = showing().control();
        return shown == nullptr ? nullptr : QAccessible::queryAccessibleInterface(shown);
    }
};

// Far more showings than a reader can be behind on.
constexpr qsizetype keptPastShowings = 16;

void tell(QObject* object, QAccessible::Event change)
{
    QAccessibleEvent event(object, change);
    QAccessible::updateAccessibility(&event);
}

} // namespace

ChildListNotifier::ChildListNotifier(QWidget& window)
    : QObject(&window)
{
    window.installEventFilter(this);
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->installEventFilter(this);
}

QObject* ChildListNotifier::shownAs(QWidget* control) const
{
    Showing* showing = showings_.value(control);
    return showing == nullptr ? control : static_cast<QObject*>(showing);
}

bool ChildListNotifier::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        if (event->type() == QEvent::ChildAdded) {
            QObject* added = static_cast<QChildEvent*>(event)->child();
            if (added->isWidgetType())
                added->installEventFilter(this);
        }
        return false;
    }
    auto* control = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::ShowToParent) {
        // A control that has never been hidden stands for itself: it is the
        // object that its focus and its other changes are told of.
        if (!everHidden_.contains(control)) {
            tell(control, QAccessible::ObjectCreated);
            return false;
        }
        endShowing(control);
        auto* showing = new Showing(*control, this);
        QAccessible::registerAccessibleInterface(new ShowingAccessible(showing));
        showings_.insert(control, showing);
        tell(showing, QAccessible::ObjectCreated);
    } else if (event->type() == QEvent::HideToParent) {
        tell(shownAs(control), QAccessible::ObjectDestroyed);
        everHidden_.insert(control);
        endShowing(control);
    }
    return false;
}

void ChildListNotifier::endShowing(QWidget* control)
{
    Showing* showing = showings_.take(control);
    if (showing == nullptr)
        return;
    showing->end();
    pastShowings_.append(showing);
    if (pastShowings_.size() > keptPastShowings)
        delete pastShowings_.takeFirst();
}

} // namespace karvell
