#pragma once

#include <QImage>

// The colour picker's four pictures, 256 x 256 pixels, drawn by hand so that a click picks
// exactly the colour computed for that pixel. Pixels outside a shape are transparent black.
namespace ColorPickerPictures {

enum Kind {
    Circle,  // a disc: hue around the centre, white in the centre to full colour at the rim
    Wheel,   // a ring of fully saturated hues
    Diamond, // the surface of the colour cube around its grey diagonal: white at the top,
             // black at the bottom, the hues across the middle
    Chart    // the hues from left to right, fading to grey towards the bottom
};

constexpr int Size = 256;
constexpr int Centre = 128; // the centre pixel of the round pictures
constexpr int Radius = 127;
constexpr int WheelInnerRadius = 80;

QImage picture(Kind kind);

// A fully saturated, fully bright hue (0 to 360 degrees) mixed with white: `saturation`
// 0 gives white, 1 the pure hue.
QRgb hueColor(double degrees, double saturation = 1.0);

} // namespace ColorPickerPictures
