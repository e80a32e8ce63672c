// Renders each object drawing once per colour into <object><colour>.jpg.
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

bool Render(const QByteArray& svg, const QString& path) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return false;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, kWidth, kHeight));
    painter.end();
    return image.save(path, "JPEG", kJpegQuality);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: render_pictures <output-folder> <drawing.svg>...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QString source = QString::fromLocal8Bit(argv[i]);
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        const QByteArray svg = file.readAll();
        const QString object = QFileInfo(source).completeBaseName();
        for (std::size_t c = 0; c < kBodyColours.size(); ++c) {
            const QString target = out.filePath(QStringLiteral("%1%2.jpg").arg(object).arg(c + 1));
            if (!Render(Recolour(svg, PaletteFor(QColor(kBodyColours[c]))), target)) {
                std::fprintf(stderr, "cannot render %s\n", qPrintable(target));
                return 1;
            }
        }
    }
    return 0;
}
