// The program's picture: a small clock face, 83 x 71 pixels in 24-bit colour.
#pragma once

#include <QImage>

QImage programIcon();
