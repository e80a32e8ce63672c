// Renders each object drawing once per colour into <object><colour>.jpg, or,
// with --picture, one drawing in one colour into a file of a given size (the
// memory game's pictures; the suffix picks JPEG or BMP).
//
// The drawings paint with four placeholder colours; this program swaps them
// for the body colour and the shades derived from it, so one drawing serves
// all twelve colours.
#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 380;
constexpr int kJpegQuality = 90;
const QColor kBackground(0xF3, 0xEF, 0xE4);

// Colour numbers 1..12, in this order.
constexpr std::array<QRgb, 12> kBodyColours = {
    0xE32B2B,  // red
    0xFFD60A,  // yellow
    0xFFFFFF,  // white
    0xFF8A10,  // orange
    0x222222,  // black
    0x1F4FD6,  // blue
    0x2EA836,  // green
    0x8E8E8E,  // grey
    0x8B5427,  // brown
    0xFF8CC8,  // pink
    0x8A3FC2,  // purple
    0x86CFF7,  // light blue
};

struct Palette {
    QColor body;
    QColor shade;
    QColor light;
    QColor line;
};

// Shades keep the body's hue, nudged a little towards red, so a darkened yellow
// reads as golden rather than olive.
QColor Shaded(const QColor& body, double value) {
    const int hue = (body.hsvHue() + 352) % 360;
    return QColor::fromHsvF(hue / 360.0, body.hsvSaturationF(), body.valueF() * value);
}

Palette PaletteFor(const QColor& body) {
    if (body.lightness() > 245) {
        // White needs visible shading and a dark outline against the light background.
        return {body, QColor(0xD9, 0xDC, 0xE0), body, QColor(0x3C, 0x3C, 0x3C)};
    }
    if (body.lightness() < 60) {
        // On black, the outlines and highlights are light so the details stay readable.
        return {body, QColor(0x0A, 0x0A, 0x0A), QColor(0x5E, 0x5E, 0x5E), QColor(0x9A, 0x9A, 0x9A)};
    }
    const QColor light = QColor::fromRgbF(body.redF() + (1 - body.redF()) * 0.45,
                                          body.greenF() + (1 - body.greenF()) * 0.45,
                                          body.blueF() + (1 - body.blueF()) * 0.45);
    return {body, Shaded(body, 0.78), light, Shaded(body, 0.36)};
}

// The drawings' placeholders, all magenta so a missed one shows at once.
QByteArray Recolour(QByteArray svg, const Palette& palette) {
    const auto name = [](const QColor& c) { return c.name(QColor::HexRgb).toLatin1(); };
    svg.replace("#ff00ff", name(palette.body));
    svg.replace("#aa00aa", name(palette.shade));
    svg.replace("#ff99ff", name(palette.light));
    svg.replace("#440044", name(palette.line));
    return svg;
}

// The drawing fills the whole picture, stretched if need be: a screen that
// stretches the picture to a box of the drawing's proportions undoes it.
// Without alpha, BMP comes out as uncompressed 24-bit and JPEG as baseline JFIF.
bool Render(const QByteArray& svg, QSize size, const QString& path) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return false;
    QImage image(size, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    painter.end();
    const bool bitmap = path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
    return bitmap ? image.save(path, "BMP") : image.save(path, "JPEG", kJpegQuality);
}

bool ReadDrawing(const QString& source, QByteArray* svg) {
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(source));
        return false;
    }
    *svg = file.readAll();
    return true;
}

// --picture <drawing.svg> <colour 1..12> <width> <height> <file>
int RenderOne(char** args) {
    const QString target = QString::fromLocal8Bit(args[4]);
    const int colour = std::atoi(args[1]);
    const QSize size(std::atoi(args[2]), std::atoi(args[3]));
    if (colour < 1 || colour > static_cast<int>(kBodyColours.size()) || size.isEmpty()) {
        std::fprintf(stderr, "bad colour or size for %s\n", args[4]);
        return 2;
    }
    QByteArray svg;
    if (!ReadDrawing(QString::fromLocal8Bit(args[0]), &svg)) return 1;
    if (!QDir().mkpath(QFileInfo(target).path()) ||
        !Render(Recolour(svg, PaletteFor(QColor(kBodyColours[colour - 1]))), size, target)) {
        std::fprintf(stderr, "cannot render %s\n", args[4]);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 7 && std::strcmp(argv[1], "--picture") == 0) return RenderOne(argv + 2);
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: render_pictures <output-folder> <drawing.svg>...\n"
                     "       render_pictures --picture <drawing.svg> <colour> <width> <height> "
                     "<file.jpg|file.bmp>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QString source = QString::fromLocal8Bit(argv[i]);
        QByteArray svg;
        if (!ReadDrawing(source, &svg)) return 1;
        const QString object = QFileInfo(source).completeBaseName();
        for (std::size_t c = 0; c < kBodyColours.size(); ++c) {
            const QString target = out.filePath(QStringLiteral("%1%2.jpg").arg(object).arg(c + 1));
            if (!Render(Recolour(svg, PaletteFor(QColor(kBodyColours[c]))), QSize(kWidth, kHeight),
                        target)) {
                std::fprintf(stderr, "cannot render %s\n", qPrintable(target));
                return 1;
            }
        }
    }
    return 0;
}
