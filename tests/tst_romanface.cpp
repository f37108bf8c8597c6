#include "clock/dialface.h"
#include "clock/dialgeometry.h"
#include "dialfixture.h"
#include "draw/canvas.h"
#include "draw/fonts.h"
#include "draw/twipslayout.h"

#include <QAction>
#include <QFontMetrics>
#include <QTest>
#include <cmath>

// The clock window's Roman numeral face: I to XII in place of 1 to 12, each numeral inside the
// ring and clear of its neighbours and of the 13 to 24 ring, its letters inside its box at every
// size the window takes, on the plain face, the classroom face and the projector's.
namespace {

QStringList captionsShown(const draw::DisplayList& list) {
    QStringList out;
    for (const auto& e : list.items())
        if (const auto* const* l = std::get_if<const draw::LabelItem*>(&e))
            if ((*l)->Visible) out << (*l)->Caption;
    return out;
}

bool overlap(const draw::LabelItem& a, const draw::LabelItem& b) {
    return QRectF(a.Left, a.Top, a.Width, a.Height)
        .intersects(QRectF(b.Left, b.Top, b.Width, b.Height));
}

double farthestCorner(const draw::LabelItem& l) {
    double far = 0;
    for (double x : {l.Left, l.Left + l.Width})
        for (double y : {l.Top, l.Top + l.Height})
            far = std::max(far, std::hypot(x - dial::CenterX, y - dial::CenterY));
    return far;
}

} // namespace

class tst_romanface : public QObject {
    Q_OBJECT
  private slots:
    void init() { f = std::make_unique<DialFixture>(); }
    void cleanup() { f.reset(); }
    void numeralsOneToTwelve();
    void offIsThePlainFaceAgain();
    void numeralsFit_data();
    void numeralsFit();

  private:
    std::unique_ptr<DialFixture> f;
};

void tst_romanface::numeralsOneToTwelve() {
    const QStringList roman{"I",   "II",   "III", "IV", "V",  "VI",
                            "VII", "VIII", "IX",  "X",  "XI", "XII"};
    QVERIFY(!f->dial->mnuRoman->isChecked());
    for (int n = 1; n <= 12; ++n)
        QCOMPARE(f->dial->Label14[n].Caption, QString::number(n));
    f->dial->mnuRoman->trigger();
    const QStringList shown = captionsShown(f->dial->displayList());
    for (int n = 1; n <= 12; ++n) {
        QCOMPARE(f->dial->Label14[n].Caption, roman[n - 1]);
        QVERIFY2(shown.contains(roman[n - 1]), qPrintable(shown.join(' ')));
        QVERIFY(!shown.contains(QString::number(n)) || n == 1); // "1" may be a readout digit
    }
    QCOMPARE(face::romanNumeral(4), QStringLiteral("IV"));
    // The twelve o'clock spoke's white cover lies beneath the numerals, not across XII.
    const draw::DisplayList& list = f->dial->displayList();
    QVERIFY(list.indexOf(&f->dial->Line4[0]) < list.indexOf(&f->dial->Label14[12]));
    f->dial->mnuRoman->trigger();
    QVERIFY(list.indexOf(&f->dial->Line4[0]) > list.indexOf(&f->dial->Shape1));
}

// Turned off, the plain numerals are back exactly where cNumbers.dat puts them.
void tst_romanface::offIsThePlainFaceAgain() {
    std::vector<draw::LabelItem> before(f->dial->Label14.begin(), f->dial->Label14.end());
    f->dial->mnuRoman->trigger();
    f->dial->mnuClassroomFace->trigger();
    f->dial->mnuClassroomFace->trigger();
    f->dial->mnuRoman->trigger();
    for (int n = 1; n <= 12; ++n) {
        QCOMPARE(f->dial->Label14[n].Caption, before[n].Caption);
        QCOMPARE(f->dial->Label14[n].Left, before[n].Left);
        QCOMPARE(f->dial->Label14[n].Top, before[n].Top);
        QCOMPARE(f->dial->Label14[n].Width, before[n].Width);
        QCOMPARE(f->dial->Label14[n].Font.points, before[n].Font.points);
    }
}

void tst_romanface::numeralsFit_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("face"); // the View item that changes the face, or none
    for (const char* face : {"", "mnuClassroomFace", "mnuProjector"}) {
        const QString name = *face ? QString::fromLatin1(face).mid(3) : QStringLiteral("plain");
        QTest::addRow("%s, as designed", qPrintable(name)) << QSize(756, 601) << face;
        QTest::addRow("%s, small", qPrintable(name)) << QSize(400, 318) << face;
        QTest::addRow("%s, large", qPrintable(name)) << QSize(1400, 1113) << face;
        QTest::addRow("%s, wide", qPrintable(name)) << QSize(1200, 500) << face;
        QTest::addRow("%s, tall", qPrintable(name)) << QSize(520, 900) << face;
        QTest::addRow("%s, projector screen", qPrintable(name)) << QSize(1920, 1080) << face;
    }
}

void tst_romanface::numeralsFit() {
    QFETCH(QSize, size);
    QFETCH(QString, face);
    frmDial& dial = *f->dial;
    dial.mnuRoman->trigger();
    dial.mnu24Hour->trigger(); // the 13 to 24 ring shows, inside the numerals
    if (!face.isEmpty()) dial.findChild<QAction*>(face)->trigger();
    dial.resize(size);
    QCoreApplication::processEvents();
    const draw::TwipsMapping map = draw::TwipsLayout::of(&dial)->mapping();
    for (int n = 1; n <= 12; ++n) {
        const draw::LabelItem& l = dial.Label14[n];
        const QString what =
            QStringLiteral("%1 at %2x%3").arg(l.Caption).arg(size.width()).arg(size.height());
        // Inside the white spokes, so no tick crosses it.
        QVERIFY2(farthestCorner(l) <= dial::TickCoverLength, qPrintable(what));
        QVERIFY2(!overlap(l, dial.Label14[n % 12 + 1]), qPrintable(what));
        for (int h = 1; h <= 12; ++h)
            QVERIFY2(!overlap(l, dial.DayHour[h]),
                     qPrintable(what + " and " + dial.DayHour[h].Caption));
        const QRect box = map.toPixelRect(l.Left, l.Top, l.Width, l.Height);
        const QFontMetrics metrics(draw::makeFont(l.Font, map.zoom()));
        QVERIFY2(metrics.horizontalAdvance(l.Caption) <= box.width(),
                 qPrintable(what + QStringLiteral(": %1 of %2")
                                       .arg(metrics.horizontalAdvance(l.Caption))
                                       .arg(box.width())));
        QVERIFY2(metrics.ascent() + metrics.descent() <= box.height() + 1, qPrintable(what));
    }
}

QTEST_MAIN(tst_romanface)
#include "tst_romanface.moc"
