/*
 * Renders the picker's pictures pixel by pixel into a transparent ARGB image. picture() hands the
 * image to one drawer per kind; each drawer visits every pixel of the Size by Size grid and writes
 * only those inside its shape. All of them take their colours from pureHue, which turns an angle
 * into one of six 60-degree sectors of the hue circle. hueColor, the diamond and the chart then
 * blend that pure hue toward white, black or grey.
 */
#include "dialogs/ColorPickerPictures.h"

#include <algorithm>
#include <cmath>

namespace ColorPickerPictures {

namespace {

constexpr double Pi = 3.14159265358979323846;

int channel(double value) {
    // Scales a 0 to 1 component to 0 to 255 with rounding, so 0.5 gives 128; the clamp keeps
    // blends that drift slightly past 0 or 1 in range.
    return std::clamp(int(std::lround(value * 255.0)), 0, 255);
}

// Red, green and blue of a pure hue, each 0 to 1.
void pureHue(double degrees, double rgb[3]) {
    // fmod keeps the sign of its argument, so -30 stays -30 and is moved to 330; 360 wraps to 0,
    // the same red.
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0)
        degrees += 360.0;
    const double h = degrees / 60.0;
    // Each sector has one channel at 1, one at 0 and one ramping with f. For example, 90 degrees
    // gives h 1.5, which is sector 1 with f 0.5, so red 0.5, green 1 and blue 0. The % 6 folds an
    // h of exactly 6 back to sector 0.
    const int sector = int(h) % 6;
    const double f = h - std::floor(h);
    switch (sector) {
    case 0:
        rgb[0] = 1, rgb[1] = f, rgb[2] = 0;
        break;
    case 1:
        rgb[0] = 1 - f, rgb[1] = 1, rgb[2] = 0;
        break;
    case 2:
        rgb[0] = 0, rgb[1] = 1, rgb[2] = f;
        break;
    case 3:
        rgb[0] = 0, rgb[1] = 1 - f, rgb[2] = 1;
        break;
    case 4:
        rgb[0] = f, rgb[1] = 0, rgb[2] = 1;
        break;
    default:
        rgb[0] = 1, rgb[1] = 0, rgb[2] = 1 - f;
        break;
    }
}

// The angle of a pixel around the centre, counter-clockwise from the right, in degrees.
double angleOf(int x, int y) {
    // The y difference is reversed because image rows grow downward, so a pixel straight above the
    // centre gets 90 degrees; atan2's -180 to 180 range is shifted to 0 to 360.
    double degrees = std::atan2(double(Centre - y), double(x - Centre)) * 180.0 / Pi;
    return degrees < 0 ? degrees + 360.0 : degrees;
}

double distanceOf(int x, int y) {
    return std::hypot(double(x - Centre), double(y - Centre));
}

void drawCircle(QImage &image) {
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const double r = distanceOf(x, y);
            // The half-pixel allowance still draws rim pixels whose centres lie just past Radius.
            // Saturation is r / Radius capped at 1, so the centre pixel is white and the rim is
            // the pure hue.
            if (r <= Radius + 0.5)
                image.setPixel(x, y, hueColor(angleOf(x, y), std::min(1.0, r / Radius)));
        }
}

void drawWheel(QImage &image) {
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const double r = distanceOf(x, y);
            // Only the ring from WheelInnerRadius to the rim is drawn, all at full saturation; the
            // hole inside stays transparent.
            if (r >= WheelInnerRadius && r <= Radius + 0.5)
                image.setPixel(x, y, hueColor(angleOf(x, y)));
        }
}

// Lightness runs down the grey diagonal from white (top) to black (bottom); each row is as
// wide as the cube's surface is at that lightness, and its hues run across it.
void drawDiamond(QImage &image) {
    const double half = Size / 2.0;
    for (int y = 0; y < Size; ++y) {
        // Sampling at the middle of the row keeps lightness just under 1 on the top row and just
        // over 0 on the bottom. Width peaks at Size at lightness 0.5 and shrinks linearly to 0 at
        // both ends. For example, at row 63 lightness is about 0.752, width is 256 * 0.496 = 127
        // and left is 64.5.
        const double lightness = 1.0 - (y + 0.5) / Size;
        const double width = 2.0 * half * (1.0 - std::abs(2.0 * lightness - 1.0));
        const double left = half - width / 2.0;
        for (int x = 0; x < Size; ++x) {
            const double across = (x + 0.5 - left) / width;
            // Pixels outside the row's span are skipped; across runs from 0 to 1 over the span and
            // picks the hue from 0 to 360.
            if (width <= 0 || across < 0 || across >= 1)
                continue;
            // Below lightness 0.5 the hue is darkened toward black, above it mixed toward white:
            // at 0.25 each channel is halved, and at 0.75 each moves half way to 1.
            double rgb[3];
            pureHue(across * 360.0, rgb);
            // The cube's surface at this hue and lightness (full saturation).
            for (double &c : rgb)
                c = lightness <= 0.5 ? c * 2.0 * lightness
                                     : c + (1.0 - c) * (2.0 * lightness - 1.0);
            image.setPixel(x, y, qRgb(channel(rgb[0]), channel(rgb[1]), channel(rgb[2])));
        }
    }
}

void drawChart(QImage &image) {
    for (int y = 0; y < Size; ++y) {
        // toGrey runs from 0 on the top row to exactly 1 on the bottom row, where every hue has
        // become mid-grey 128.
        const double toGrey = double(y) / (Size - 1);
        for (int x = 0; x < Size; ++x) {
            double rgb[3];
            // Dividing by Size rather than Size - 1 puts the last column at about 358.6 degrees,
            // so the row ends short of red again.
            pureHue(x * 360.0 / Size, rgb);
            for (double &c : rgb)
                c = c + (0.5 - c) * toGrey;
            image.setPixel(x, y, qRgb(channel(rgb[0]), channel(rgb[1]), channel(rgb[2])));
        }
    }
}

} // namespace

QRgb hueColor(double degrees, double saturation) {
    double rgb[3];
    pureHue(degrees, rgb);
    for (double &c : rgb)
        c = 1.0 - saturation * (1.0 - c);
    return qRgb(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]));
}

QImage picture(Kind kind) {
    QImage image(Size, Size, QImage::Format_ARGB32);
    // Filling first leaves every pixel a drawer skips transparent.
    image.fill(Qt::transparent);
    switch (kind) {
    case Circle:
        drawCircle(image);
        break;
    case Wheel:
        drawWheel(image);
        break;
    case Diamond:
        drawDiamond(image);
        break;
    case Chart:
        drawChart(image);
        break;
    }
    return image;
}

} // namespace ColorPickerPictures
