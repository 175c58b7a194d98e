// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/control_builder.h"

#include "desktop/translations.h"
#include "window/caption_label.h"
#include "window/command_button.h"
#include "window/fonts.h"
#include "window/picture_control.h"
#include "window/qt_values.h"

#include <QRect>
#include <QWidget>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace karvell {
namespace {

// The layouts mark these texts for translators under "Controls".
QString controlText(std::string_view text)
{
    return translated("Controls", std::string(text).c_str());
}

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
        return new PictureControl(*record.picture, &window);
    }
    return nullptr;
}

void applyRecord(const ControlRecord& record, QWidget& widget)
{
    widget.setObjectName(toQString(record.name));
    const QRect box = pixelRect(record.box);
    widget.move(box.topLeft());
    // A control's size never changes; fixed, a new caption does not make the
    // window look again at how its controls are laid out.
    widget.setFixedSize(box.size());
    if (record.font == Font::Large)
        widget.setFont(largeFont());
    if (record.background)
        fillBackground(widget, *record.background);
    if (!record.accessibleName.empty())
        widget.setAccessibleName(controlText(record.accessibleName));
    if (!record.accessibleDescription.empty())
        widget.setAccessibleDescription(controlText(record.accessibleDescription));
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

// The controls keep their paintings as opaque pictures on the window's colour
// (cached_painting.h), which is only right while no control lies on another
// and the window behind them is one plain colour. A layout that breaks either
// rule is refused here rather than drawn wrong.
void requireOpaquePaintingHolds(std::span<const ControlRecord> records, const QWidget& window)
{
    for (auto first = records.begin(); first != records.end(); ++first)
        for (auto second = std::next(first); second != records.end(); ++second)
            if (pixelRect(first->box).intersects(pixelRect(second->box)))
                throw std::logic_error(
                    "controls " + std::string(first->name) + " and " + std::string(second->name) + " overlap");
    if (window.palette().brush(window.backgroundRole()).style() != Qt::SolidPattern)
        throw std::logic_error("the window's background is not one plain colour");
}

// The reels differ only in their places and digits: each digit is painted
// once for all three.
void sharePaintingsOfAlikeLabels(std::span<CaptionLabel* const> labels)
{
    for (auto label = labels.begin(); label != labels.end(); ++label) {
        const auto alike = std::find_if(
            labels.begin(), label, [&](const CaptionLabel* earlier) { return earlier->paintsAlike(**label); });
        if (alike != label)
            (*label)->sharePaintingsWith(**alike);
    }
}

} // namespace

void buildControls(std::span<const ControlRecord> records, QWidget& window)
{
    requireOpaquePaintingHolds(records, window);
    std::vector<std::pair<int, QWidget*>> focusable;
    std::vector<CaptionLabel*> labels;
    for (const ControlRecord& record : records) {
        QWidget* widget = makeWidget(record, window);
        applyRecord(record, *widget);
        if (record.focusOrder && widget->focusPolicy() != Qt::NoFocus)
            focusable.emplace_back(*record.focusOrder, widget);
        if (auto* label = qobject_cast<CaptionLabel*>(widget))
            labels.push_back(label);
    }
    chainFocus(std::move(focusable));
    sharePaintingsOfAlikeLabels(labels);
}

} // namespace karvell
