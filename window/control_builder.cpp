#include "window/control_builder.h"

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
    widget.setGeometry(pixelsFromTwips(record.left), pixelsFromTwips(record.top), pixelsFromTwips(record.width),
        pixelsFromTwips(record.height));
    if (record.font == Font::Large)
        widget.setFont(largeFont());
    if (record.background)
        fillBackground(widget, *record.background);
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

void buildControls(std::span<const ControlRecord> records, QWidget& window)
{
    std::vector<std::pair<int, QWidget*>> focusable;
    for (const ControlRecord& record : records) {
        QWidget* widget = makeWidget(record, window);
        applyRecord(record, *widget);
        if (record.focusOrder && widget->focusPolicy() != Qt::NoFocus)
            focusable.emplace_back(*record.focusOrder, widget);
    }
    chainFocus(std::move(focusable));
}

} // namespace karvell
