#pragma once
// Loading an attached file for the editor's picture preview.

#include <QImage>
#include <QSize>
#include <QString>

namespace kavrix {

// The picture in the file at `path` for the preview, or a null image when the name does not
// end in a picture ending or the file can not be read as a picture (such as PCX or WMF, which
// Qt does not read, or a damaged file). Icons come at `iconSize`; very large pictures are
// scaled down to `maxSide` on their longer side, keeping their shape.
QImage loadPreviewPicture(const QString& path, const QSize& iconSize = QSize(32, 32),
                          int maxSide = 2048);

}  // namespace kavrix
