#include "window/control_builder.h"

#include "window/accessibility.h"
#include "window/caption_label.h"
#include "window/command_button.h"
#include "window/fonts.h"
#include "window/picture_control.h"
#include "window/qt_values.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace karvell {
namespace {

QWidget* makeWidget(const ControlRecord& record, QWidget& window)
{
    switch (record.kind) {
    case ControlKind::PushButton: {
        auto* button = new CommandButton(toQString(record.caption), &window);
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::Label: {
        auto* label = new CaptionLabel(toQString(record.caption), &window);
        if (record.border == Border::FixedSingle) {
            label->setFrameShape(QFrame::Box);
            label->setFrameShadow(QFrame::Plain);
            label->setLineWidth(1);
        }
        return label;
    }
    case ControlKind::Picture:
        return new PictureControl(toQString(record.picture), &window);
    }
    return nullptr;
}

void applyRecord(const ControlRecord& record, QWidget& widget)
{
    widget.setObjectName(toQString(record.name));
    widget.move(pixelsFromTwips(record.left), pixelsFromTwips(record.top));
    // A control's size never changes; fixed, a new caption does not make the
    // window look again at how its controls are laid out.
    widget.setFixedSize(pixelsFromTwips(record.width), pixelsFromTwips(record.height));
    if (record.font == Font::Large)
        widget.setFont(largeFont());
    if (record.background)
        fillBackground(widget, *record.background);
    if (!record.accessibleName.empty())
        widget.setAccessibleName(toQString(record.accessibleName));
    if (!record.accessibleDescription.empty())
        widget.setAccessibleDescription(toQString(record.accessibleDescription));
    widget.setVisible(record.visible);
}

// Only controls that can take the focus join the chain; the others' focus
// order numbers have no effect.
void chainFocus(std::vector<std::pair<int, QWidget*>> focusable)
{
    std::ranges::sort(focusable, {}, &std::pair<int, QWidget*>::first);
    for (std::size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1].second, focusable[i].second);
    if (!focusable.empty())
        focusable.front().second->setFocus(Qt::OtherFocusReason);
}

} // namespace

NamedControls buildControls(std::span<const ControlRecord> records, QWidget& window)
{
    installAccessibility();
    NamedControls controls;
    std::vector<std::pair<int, QWidget*>> focusable;
    for (const ControlRecord& record : records) {
        QWidget* widget = makeWidget(record, window);
        controls.emplace_back(record.name, widget);
        applyRecord(record, *widget);
        if (record.focusOrder && widget->focusPolicy() != Qt::NoFocus)
            focusable.emplace_back(*record.focusOrder, widget);
    }
    chainFocus(std::move(focusable));
    return controls;
}

} // namespace karvell
