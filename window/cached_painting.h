// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QTransform>
#include <QWidget>
#include <QtMath>

namespace karvell {

// Where a widget lands among the device pixels it is painted on: the pixel
// ratio, the size of the smallest block of whole pixels that holds the
// widget, and how far into that block's first pixel the widget begins. At a
// fractional ratio a widget's edges can fall inside pixels, by a fraction that
// differs from place to place in the window.
struct DevicePlacement {
    qreal ratio = 0;
    QSize size;
    QPointF offset;

    friend bool operator==(const DevicePlacement&, const DevicePlacement&) = default;
};

// Device coordinates come out of a scale in floating point; a hair's breadth
// from a pixel's edge counts as on it. Widgets are painted unrotated, so the
// transform's horizontal scale is the ratio.
inline DevicePlacement devicePlacement(const QTransform& toDevice, const QSize& size)
{
    constexpr qreal hair = 1.0 / 64;
    const QRectF area = toDevice.mapRect(QRectF(QPointF(0, 0), QSizeF(size)));
    const int left = qFloor(area.left() + hair);
    const int top = qFloor(area.top() + hair);
    const int right = qCeil(area.right() - hair);
    const int bottom = qCeil(area.bottom() - hair);
    return {toDevice.m11(), QSize(right - left, bottom - top), area.topLeft() - QPointF(left, top)};
}

// What a control paints the same way again and again (a button in one of its
// few states, a reel showing one of ten digits) is painted once and then
// copied: a copy costs a small fraction of shaping text or drawing gradients
// anew. The paintings are opaque, on the window's background, so that the
// window need not paint beneath them; controls never overlap one another.
// A widget keeps one cache, keyed by what changes between its paintings, and
// clears it whenever anything else that it paints with changes.
//
// A painting covers every device pixel that the widget touches, holds what it
// shows where painting the widget directly would put it, and is copied onto
// whole pixels one for one. Sized as the widget's size times the ratio and
// copied from the pixel nearest its corner, it can leave a row or column of
// the widget's pixels unpainted where a fractional ratio puts that corner
// inside a pixel: at 1.25, a button 129 window pixels wide, 41 from the
// window's edge, ends half a device pixel past its painting. A move to a
// screen of another pixel density, or a copy onto another device, shows in
// the placement, which every painting compares.
template <typename Key> class CachedPaintings {
public:
    template <typename Paint> void paint(QWidget& widget, const Key& key, Paint paint)
    {
        QPainter onWidget(&widget);
        const DevicePlacement placement = devicePlacement(onWidget.deviceTransform(), widget.size());
        if (placement != placement_) {
            paintings_.clear();
            placement_ = placement;
        }
        auto found = paintings_.find(key);
        if (found == paintings_.end())
            found = paintings_.insert(key, painted(widget, placement, paint));
        onWidget.drawImage(-placement.offset / placement.ratio, *found);
    }

    void clear() { paintings_.clear(); }

private:
    template <typename Paint>
    static QImage painted(const QWidget& widget, const DevicePlacement& placement, Paint paint)
    {
        // Opaque pixels of the kind the window's own are, so that a copy is a
        // plain copy of rows.
        QImage image(placement.size, QImage::Format_RGB32);
        image.setDevicePixelRatio(placement.ratio);
        const QWidget& window = *widget.window();
        image.fill(window.palette().color(window.backgroundRole()));
        {
            QPainter painter(&image);
            painter.translate(placement.offset / placement.ratio);
            // As a painter on the widget itself would start.
            painter.setFont(widget.font());
            painter.setPen(widget.palette().color(widget.foregroundRole()));
            painter.setBrush(widget.palette().brush(widget.backgroundRole()));
            paint(painter);
        }
        // An image keeps the engine that painted it, with that engine's
        // buffers, for as long as it lives; the copy kept has none.
        return image.copy();
    }

    QHash<Key, QImage> paintings_;
    DevicePlacement placement_;
};

// Whether the event changes how a control looks in every one of its states.
inline bool changesEveryPainting(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::Resize:
    case QEvent::ParentChange:
        return true;
    default:
        return false;
    }
}

// A control of the toolkit's kind Widget that keeps its paintings, told apart
// by Key, and forgets them all whenever something that every painting
// depends on changes.
template <typename Widget, typename Key> class CachingControl : public Widget {
public:
    using Widget::Widget;

protected:
    bool event(QEvent* event) override
    {
        if (changesEveryPainting(event))
            paintings_.clear();
        return Widget::event(event);
    }

    CachedPaintings<Key> paintings_;
};

} // namespace karvell
