// A set-up clock window over the fakes, and helpers to read its hands.
#pragma once

#include "clock/frmdial.h"
#include "fakes.h"

#include <QLineEdit>
#include <cmath>
#include <memory>

struct DialFixture {
    std::unique_ptr<FakeWorld> world = std::make_unique<FakeWorld>();
    std::unique_ptr<frmDial> dial = std::make_unique<frmDial>();

    DialFixture() { dial->setUp(); }
    ~DialFixture() {
        dial.reset();
        world.reset();
    }
    void readout(const QString& h, const QString& m, const QString& s = QStringLiteral("00")) {
        dial->Text4->setText(h);
        dial->Text1->setText(m);
        dial->Text2->setText(s);
    }
    QString time() const {
        return dial->Text4->text() + ":" + dial->Text1->text() + ":" + dial->Text2->text();
    }
};

// Clock angle of a line from its first point, in degrees clockwise from twelve, 0 to 360.
inline double angleOf(const platform::LineItem& l) {
    double deg = std::atan2(l.X2 - l.X1, l.Y1 - l.Y2) * 180 / M_PI;
    if (deg < -0.001) deg += 360;
    return deg >= 359.999 ? 0 : deg;
}

inline double lengthOf(const platform::LineItem& l) {
    return std::hypot(l.X2 - l.X1, l.Y2 - l.Y1);
}

inline bool sameAngle(double a, double b) {
    const double d = std::fabs(std::fmod(a - b + 540.0, 360.0) - 180.0);
    return d < 0.01;
}
