// kavrix-mkicons SVG OUTDIR NAME SIZE...: draws the application icon at each size as
// OUTDIR/SIZExSIZE/apps/NAME.png, for the hicolor icon theme.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Draws an SVG icon at each given size into the hicolor layout. The offscreen platform is chosen
// unless QT_QPA_PLATFORM is already set, so the tool runs without a display. Each size from the
// fourth argument on becomes a transparent square image, with the SVG painted into it antialiased
// and saved as PNG: "48" gives OUTDIR/48x48/apps/NAME.png. A size that is zero, negative or not a
// number (toInt gives 0) ends the run with 1, keeping the images already written.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: kavrix-mkicons SVG OUTDIR NAME SIZE...\n");
        return 1;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "kavrix-mkicons: %s is not a valid SVG\n", qPrintable(args[1]));
        return 1;
    }
    for (qsizetype i = 4; i < args.size(); ++i) {
        const int size = args[i].toInt();
        if (size <= 0) return 1;
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(size);
        const QString file = dir + QLatin1Char('/') + args[3] + QStringLiteral(".png");
        if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "kavrix-mkicons: could not write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
