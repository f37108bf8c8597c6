// A set-up clock window over the fakes, and helpers to read its hands.
#pragma once

#include "clock/frmdial.h"
#include "fakes.h"

#include <QLineEdit>
#include <QTest>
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
inline double angleOf(const draw::LineItem& l) {
    double deg = std::atan2(l.X2 - l.X1, l.Y1 - l.Y2) * 180 / M_PI;
    if (deg < -0.001) deg += 360;
    return deg >= 359.999 ? 0 : deg;
}

inline double lengthOf(const draw::LineItem& l) {
    return std::hypot(l.X2 - l.X1, l.Y2 - l.Y1);
}

inline bool sameAngle(double a, double b) {
    const double d = std::fabs(std::fmod(a - b + 540.0, 360.0) - 180.0);
    return d < 0.01;
}

// Box texts no reading should choke on: one "text" column, a row each.
inline void addHostileTextRows() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blank") << " ";
    QTest::newRow("huge") << "1e300";
    QTest::newRow("beyond range") << "1e309";
    QTest::newRow("negative beyond range") << "-1e309";
    QTest::newRow("largest double") << "1.7976931348623157e308";
    QTest::newRow("negative") << "-6";
    QTest::newRow("letters") << "abc";
    QTest::newRow("number and word") << "7 apples";
    QTest::newRow("nan") << "nan";
    QTest::newRow("inf") << "inf";
    QTest::newRow("hex") << "&H10";
    QTest::newRow("hex all ones") << "&HFFFFFFFF";
    QTest::newRow("octal beyond 32 bits") << "&O777777777777";
    QTest::newRow("400 nines") << QString(400, '9');
    QTest::newRow("number then letters") << "12abc";
    QTest::newRow("tab, number, line feed") << "\t3\n";
    QTest::newRow("a pasted megabyte") << QString(1 << 20, '5');
    QTest::newRow("tiny") << "1e-320";
}

// A hand drawn where it can be seen: finite, no longer than its length, inside the window.
inline bool onTheDial(const draw::LineItem& hand, double maxLength) {
    return std::isfinite(hand.X2) && std::isfinite(hand.Y2) && lengthOf(hand) < maxLength &&
           hand.X2 >= 0 && hand.X2 <= 11340 && hand.Y2 >= 0 && hand.Y2 <= 9015;
}
