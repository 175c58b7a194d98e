// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QColor>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QStyle>
#include <QTransform>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <memory>
#include <utility>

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
    return {.ratio = toDevice.m11(),
        .size = QSize(right - left, bottom - top),
        .offset = area.topLeft() - QPointF(left, top)};
}

// Whether controls keep their paintings; off, each painting is fresh, as a
// test compares the two.
inline bool& paintingsAreKept()
{
    static bool kept = true;
    return kept;
}

// A control's looks (a button's states, a reel's ten digits), each painted
// once and then copied: a copy costs a fraction of shaping text or drawing
// gradients anew. Opaque, on the window's background, keyed by what changes
// between looks and cleared when anything else painted with changes.
// A painting covers every device pixel the widget touches, so that a
// fractional ratio leaves no edge row unpainted, and is dropped when the
// size or the placement on the device changes.
template <typename Key> class CachedPaintings {
public:
    // A control that the style draws keeps its paintings only under the
    // toolkit's own styles, Fusion and Windows, which draw each of its looks
    // the same every time. Any other style may animate what it draws (a
    // hover fading in over several frames) with no change that the key
    // holds: under it the control is painted afresh every time, as a stock
    // widget is.
    void keepOnlyUnderTheToolkitsStyles() { styleDrawn_ = true; }

    template <typename Paint> void paint(QWidget& widget, const Key& key, Paint paint)
    {
        QPainter onWidget(&widget);
        if (!paintingsAreKept() || (styleDrawn_ && !isTheToolkitsStyle(widget))) {
            onWidget.fillRect(widget.rect(), ground(widget));
            paint(onWidget);
            return;
        }
        const DevicePlacement placement = devicePlacement(onWidget.deviceTransform(), widget.size());
        if (placement != kept_->placement || widget.size() != kept_->size) {
            if (!kept_->paintings.isEmpty())
                forgetPaintings();
            kept_->placement = placement;
            kept_->size = widget.size();
        }
        // The palette's colours depend on whether the window is active.
        const Look look(widget.palette().currentColorGroup(), key);
        auto found = kept_->paintings.constFind(look);
        if (found == kept_->paintings.cend())
            found = kept_->paintings.insert(look, painted(widget, placement, paint));
        onWidget.drawImage(-placement.offset / placement.ratio, *found);
    }

    // Controls that paint alike, each look as the other does, keep one set
    // of paintings, until something that every painting depends on changes
    // for one of them, or one lands on the device's pixels differently.
    void shareWith(CachedPaintings& other) { kept_ = other.kept_; }

    void clear() { forgetPaintings(); }

private:
    using Look = std::pair<QPalette::ColorGroup, Key>;

    static bool isTheToolkitsStyle(const QWidget& widget)
    {
        const char* const style = widget.style()->metaObject()->className();
        return qstrcmp(style, "QFusionStyle") == 0 || qstrcmp(style, "QWindowsStyle") == 0;
    }

    // Kept or fresh, a painting stands on the window's background.
    static QColor ground(const QWidget& widget)
    {
        const QWidget& window = *widget.window();
        return window.palette().color(window.backgroundRole());
    }

    template <typename Paint>
    static QImage painted(const QWidget& widget, const DevicePlacement& placement, Paint paint)
    {
        // Opaque pixels of the kind the window's own are, so that a copy is a
        // plain copy of rows.
        constexpr QImage::Format format = QImage::Format_RGB32;
        const int width = placement.size.width();
        const int height = placement.size.height();
        const qsizetype bytesPerLine = qsizetype(width) * 4;
        // An image keeps the engine that painted it, with that engine's
        // buffers, for as long as it lives. The pixels outlive the image they
        // are painted on, and the image kept holds them with no engine, at no
        // cost of a copy.
        auto rows = std::make_unique_for_overwrite<uchar[]>(std::max<qsizetype>(1, bytesPerLine * height));
        {
            QImage canvas(rows.get(), width, height, bytesPerLine, format);
            canvas.setDevicePixelRatio(placement.ratio);
            canvas.fill(ground(widget));
            QPainter painter(&canvas);
            painter.translate(placement.offset / placement.ratio);
            // As a painter on the widget itself starts: its font, its
            // foreground for the pen, its background for the background, and
            // no brush.
            painter.setFont(widget.font());
            painter.setPen(widget.palette().color(widget.foregroundRole()));
            painter.setBackground(widget.palette().brush(widget.backgroundRole()));
            paint(painter);
        }
        uchar* const pixels = rows.release();
        QImage kept(
            pixels, width, height, bytesPerLine, format, [](void* owned) { delete[] static_cast<uchar*>(owned); },
            pixels);
        kept.setDevicePixelRatio(placement.ratio);
        return kept;
    }

    struct KeptPaintings {
        QHash<Look, QImage> paintings;
        DevicePlacement placement;
        QSize size;
    };

    // Shared, the paintings stay with the other controls, and this one
    // starts a set of its own.
    void forgetPaintings()
    {
        if (kept_.use_count() > 1)
            kept_ = std::make_shared<KeptPaintings>();
        else
            kept_->paintings.clear();
    }

    std::shared_ptr<KeptPaintings> kept_ = std::make_shared<KeptPaintings>();
    bool styleDrawn_ = false;
};

// Whether the event changes how a control looks in every one of its states.
inline bool changesEveryPainting(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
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
