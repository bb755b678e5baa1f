#pragma once
// What a widget shows and where: its pixels, on the screen in device pixels; `version` changes
// whenever they do. A window drawn above the widget can draw them under its own.

#include <QImage>
#include <QRect>
#include <cstdint>

namespace orrinet {

struct ShownPixels {
    QRect rect;
    const QImage* image = nullptr;
    std::uint64_t version = 0;
};

}  // namespace orrinet
