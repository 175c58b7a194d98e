// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/accessibility.h"

#include "window/announcement.h"
#include "window/caption_label.h"
#include "window/form.h"
#include "window/picture_control.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace karvell {
namespace {

// Read-only text: a screen reader may read it, but there is nothing to select
// or edit and no cursor to move.
class CaptionAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CaptionAccessible(CaptionLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name: {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? caption() : name;
        }
        case QAccessible::Value:
            return caption();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return caption().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(caption().size()); }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    // On the screen, where a screen reader's review finds each character.
    QRect characterRect(int offset) const override
    {
        const QRectF box = label().characterBox(offset);
        return box.isEmpty() ? QRect() : QRect(label().mapToGlobal(box.topLeft().toPoint()), box.size().toSize());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    const CaptionLabel& label() const { return *static_cast<const CaptionLabel*>(widget()); }
    QString caption() const { return label().text(); }
};

class PictureAccessible final : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit PictureAccessible(PictureControl* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return widget()->accessibleDescription(); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }
};

// Never drawn: it has no size, and screen readers meet it only as it shows.
class SpokenLineAccessible final : public QAccessibleObject {
public:
    explicit SpokenLineAccessible(SpokenLine* line)
        : QAccessibleObject(line)
    {
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? spokenLine().line() : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !spokenLine().isShown();
        return state;
    }

private:
    const SpokenLine& spokenLine() const { return *static_cast<const SpokenLine*>(object()); }
};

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

// Tells screen readers that a control joined or left its window's children as
// it was shown or hidden. On its own the toolkit reports only a change of the
// control's state, which would leave a screen reader's copy of the list stale.
// A control that comes back is a new object to them: the toolkit tells them
// only that it is showing again, never that it is visible again, so a reader
// that once read it hidden would go on taking it for invisible. So each
// showing is an object of its own. The objects of past showings are kept for a
// while, not deleted under a reader that may still ask about them.
// The window's own reader view may be made before its controls are (the
// toolkit asks for it as the window gets its title, when a screen reader is
// already running), so controls added later are watched as they come.
class ChildListNotifier final : public QObject {
public:
    explicit ChildListNotifier(QWidget& window)
        : QObject(&window)
    {
        window.installEventFilter(this);
        for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            control->installEventFilter(this);
    }

    // What stands for the control among the window's children.
    QObject* shownAs(QWidget* control) const
    {
        Showing* showing = showings_.value(control);
        return showing == nullptr ? control : static_cast<QObject*>(showing);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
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
            // A control that has never been hidden stands for itself: it is
            // the object that its focus and its other changes are told of.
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

private:
    // Far more showings than a reader can be behind on.
    static constexpr qsizetype keptPastShowings = 16;

    static void tell(QObject* object, QAccessible::Event change)
    {
        QAccessibleEvent event(object, change);
        QAccessible::updateAccessibility(&event);
    }

    void endShowing(QWidget* control)
    {
        Showing* showing = showings_.take(control);
        if (showing == nullptr)
            return;
        showing->end();
        pastShowings_.append(showing);
        if (pastShowings_.size() > keptPastShowings)
            delete pastShowings_.takeFirst();
    }

    QSet<QWidget*> everHidden_;
    QHash<QWidget*, Showing*> showings_;
    QList<Showing*> pastShowings_;
};

// The toolkit lists a window's hidden children too, merely marked invisible;
// a form lists only those a player can see.
class FormAccessible final : public QAccessibleWidget {
public:
    explicit FormAccessible(Form* form)
        : QAccessibleWidget(form, QAccessible::Window)
        , notifier_(new ChildListNotifier(*form))
    {
    }

    int childCount() const override { return static_cast<int>(shownControls().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QObjectList shown = shownControls();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr)
            return -1;
        return static_cast<int>(shownControls().indexOf(child->object()));
    }

private:
    // The controls, then the line being said to screen readers, if any.
    QObjectList shownControls() const
    {
        QObjectList shown;
        for (QWidget* control : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!control->isWindow() && control->isVisibleTo(widget()))
                shown.append(notifier_ == nullptr ? control : notifier_->shownAs(control));
        for (SpokenLine* line : widget()->findChildren<SpokenLine*>(Qt::FindDirectChildrenOnly))
            if (line->isShown())
                shown.append(line);
        return shown;
    }

    const QPointer<ChildListNotifier> notifier_;
};

QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1StringView(CaptionLabel::staticMetaObject.className()))
        return new CaptionAccessible(static_cast<CaptionLabel*>(object));
    if (className == QLatin1StringView(PictureControl::staticMetaObject.className()))
        return new PictureAccessible(static_cast<PictureControl*>(object));
    if (className == QLatin1StringView(SpokenLine::staticMetaObject.className()))
        return new SpokenLineAccessible(static_cast<SpokenLine*>(object));
    if (className == QLatin1StringView(Form::staticMetaObject.className()))
        return new FormAccessible(static_cast<Form*>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // The toolkit keeps each factory only once.
    QAccessible::installFactory(makeInterface);
}

} // namespace karvell
