/*
 * Loads a picture file for preview through QImageReader, turned the way the file asks. Icon files
 * have their frame nearest the icon size read and scaled to that size. Other pictures are decoded
 * straight at a reduced size when either side is over the limit.
 */
#include "picture_preview.h"

#include <QFileInfo>
#include <QImageReader>
#include <climits>

#include "attachments/attachment_files.h"

namespace kavrix {

QImage loadPreviewPicture(const QString& path, const QSize& iconSize, int maxSide) {
    if (!hasPictureEnding(path) || !QFileInfo(path).isFile()) return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (path.right(3).compare(QLatin1String("ico"), Qt::CaseInsensitive) == 0) {
        // An icon file may hold several sizes: take the one nearest the large-icon size.
        int best = -1, bestDistance = INT_MAX;
        for (int i = 0; i < qMax(1, reader.imageCount()); ++i) {
            // Image 0 is still measured when the jump fails, since the reader starts there; a
            // later frame that can not be reached ends the search.
            if (!reader.jumpToImage(i) && i > 0) break;
            const QSize s = reader.size();
            const int d = qAbs(s.width() - iconSize.width()) + qAbs(s.height() - iconSize.height());
            if (s.isValid() && d < bestDistance) best = i, bestDistance = d;
        }
        // A fresh reader reads the chosen frame because the first one has already moved through
        // the frames; with best 0 or -1 it reads the first image.
        QImageReader pick(path);
        if (best > 0) pick.jumpToImage(best);
        QImage icon = pick.read();
        if (!icon.isNull() && icon.size() != iconSize)
            icon = icon.scaled(iconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return icon;
    }
    const QSize size = reader.size();
    // The reader decodes at the smaller size directly: 4000x3000 with maxSide 2048 becomes
    // 2048x1536.
    if (size.isValid() && (size.width() > maxSide || size.height() > maxSide))
        reader.setScaledSize(size.scaled(maxSide, maxSide, Qt::KeepAspectRatio));
    return reader.read();
}

}  // namespace kavrix
