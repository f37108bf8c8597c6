#include "teaching/diagnosis.h"

#include "clock/dialgeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace teaching {
namespace {

constexpr double kEps = 1e-9;
constexpr double kShortSlack = kShortHandTolerance / 30 + kEps; // hours
// Dragged or stepped, the short hand stops on whole minutes of its travel: within a tenth of
// one, it stands on the number.
constexpr double kOnNumber = 0.1 / 60; // hours
// A child who swaps the hands puts each within one number of the other's place: the long hand
// on the hour's number, the short hand on the minutes' number.
constexpr double kSwapSlack = 5 + kEps; // minutes of the dial
// Hands closer than half a number look alike either way round.
constexpr double kSwapShows = 2.5; // minutes of the dial
// A few minutes: less than one number.
constexpr int kFewMinutes = 4;

// An answer and the right one, in the terms the rules speak of.
struct Facts {
    Form form = Form::Hands;
    int asked = 0;             // the time; for a count, the minutes
    int hour = 0;              // of the time asked, 0 to 11
    int minute = 0;            // of the time asked: where the long hand belongs
    double place = 0;          // where the short hand belongs, in hours (0 to 12)
    std::optional<int> from;   // "How long?": the time it starts at
    double shortAt = 0;        // hands: the short hand, in hours (0 to 12)
    double longAt = 0;         // hands: the long hand, in minutes of the dial (0 to 60)
    double shortOff = 0;       // hands: the short hand from its place in hours, positive past it
    int saidHour = 0;          // reading: 0 to 11
    bool nextHourSaid = false; // reading: in words that name the hour to come ("to", "halb")
    int given = 0;             // the long hand to the nearest minute, the minutes read or counted
    int off = 0;               // given minus right: the shorter way round the dial, or as counted
    int step = 1;              // a count: the minutes of one step counted
    TimeType type = TimeType::OClock; // of the time asked
};

// Circular distance between two positions on a dial of `period` units.
double apart(double a, double b, double period) {
    return std::fabs(std::remainder(a - b, period));
}

int signOf(double v) {
    return (v > 0) - (v < 0);
}

// The tolerance reaches exactly from :55 to the next number and from :05 back to the hour's, but
// a short hand on a number says o'clock: away from it, the number itself is never its place.
bool shortHandRight(const Facts& f) {
    const bool onNumber = std::fabs(f.shortAt - std::round(f.shortAt)) < kOnNumber;
    return std::fabs(f.shortOff) <= kShortSlack && (f.minute == 0 || !onNumber);
}

// The hour the child gave is near enough the one asked that only the minutes are left to judge.
bool hourKept(const Facts& f) {
    switch (f.form) {
    case Form::Hands:
        return std::fabs(f.shortOff) < 1;
    case Form::Reading:
        return f.saidHour == f.hour;
    case Form::Count:
        return true;
    }
    return false;
}

bool minutesRight(const Facts& f) {
    return f.form != Form::Count && f.given == f.minute;
}

bool isRight(const Facts& f, int&) {
    switch (f.form) {
    case Form::Hands:
        return f.given == f.minute && shortHandRight(f);
    case Form::Reading:
        return f.given == f.minute && f.saidHour == f.hour;
    case Form::Count:
        return f.given == f.asked;
    }
    return false;
}

// Minutes right mean the long hand was taken for the minutes: that is no swap.
bool handsSwapped(const Facts& f, int&) {
    if (f.form == Form::Count || minutesRight(f)) return false;
    const double shortPlace = 5 * f.place; // in minutes of the dial
    if (f.form == Form::Reading) {
        // The hour from the long hand, by the number it has passed or the nearest one; the
        // minutes from the short hand, to the minute, to the five or by the number it has passed.
        return f.saidHour != f.hour && apart(5 * f.saidHour, f.minute, 60) < 5 &&
               apart(f.given, shortPlace, 60) <= kSwapSlack;
    }
    if (apart(shortPlace, f.minute, 60) <= kSwapShows) return false;
    // Each hand near the other's place, and nearer to it than to its own.
    const double longToShort = apart(f.longAt, shortPlace, 60);
    const double shortToLong = apart(5 * f.shortAt, f.minute, 60);
    return longToShort <= kSwapSlack && shortToLong <= kSwapSlack &&
           longToShort < apart(f.longAt, f.minute, 60) &&
           shortToLong < apart(5 * f.shortAt, shortPlace, 60);
}

// "How long?" in hours or half hours: any wrong length is a miscount of the short hand's steps.
bool hoursMiscounted(const Facts& f, int& over) {
    over = signOf(f.off);
    return f.form == Form::Count && f.step > 1 && f.off != 0;
}

// "How long?": whole hours, counted right but answered in hours, "1" for 60 minutes.
bool inHours(const Facts& f, int&) {
    return f.form == Form::Count && f.asked % 60 == 0 && f.given > 0 && f.given == f.asked / 60;
}

// "How long?": the minutes counted only to the o'clock, only from it, or one from the other; or
// on the hands, the long hand right and the short hand left in the hour it started in.
bool acrossTheHour(const Facts& f, int& over) {
    if (!f.from) return false;
    if (f.form == Form::Hands) {
        const int startHour = *f.from / 60 % 12;
        const int shortHour = static_cast<int>(std::fmod(f.shortAt + kShortSlack, 12));
        over = -1;
        return minutesRight(f) && startHour != f.hour && shortHour == startHour;
    }
    if (f.form != Form::Count) return false;
    const int start = TimeOfDay(*f.from).minute(), end = TimeOfDay(*f.from + f.asked).minute();
    if (start + f.asked < 60) return false;
    over = signOf(f.off);
    return f.given == std::abs(end - start) || f.given == 60 - start || f.given == end ||
           (f.asked >= 60 && f.given == f.asked - 60);
}

// The short hand on the hour's number, or on the next, as if it did not move with the minutes.
bool hourNotGeared(const Facts& f, int& over) {
    if (f.form != Form::Hands || !minutesRight(f) || f.type == TimeType::OClock) return false;
    const double number = std::round(f.shortAt);
    if (std::fabs(f.shortAt - number) > kShortSlack) return false;
    const int n = wrapped(static_cast<int>(number), 12);
    over = signOf(f.shortOff);
    return n == f.hour || n == (f.hour + 1) % 12;
}

bool hourOffByOne(const Facts& f, int& over) {
    if (!minutesRight(f)) return false;
    if (f.form == Form::Reading) {
        over = signOf(std::remainder(f.saidHour - f.hour, 12));
        return apart(f.saidHour, f.hour, 12) == 1;
    }
    over = signOf(f.shortOff);
    return std::fabs(f.shortOff) > 0.5 && std::fabs(f.shortOff) < 1.5;
}

bool hourHandOff(const Facts& f, int& over) {
    over = signOf(f.shortOff);
    return f.form == Form::Hands && minutesRight(f) && std::fabs(f.shortOff) <= 0.5;
}

// Twenty minutes as the 4th little mark, or four minutes as the number 4.
bool minutesAsNumber(const Facts& f, int& over) {
    const int right = f.form == Form::Count ? f.asked : f.minute;
    if (!hourKept(f) || f.given == right) return false;
    if (right % 5 == 0 && right > 0 && f.given == right / 5) {
        over = -1;
        return true;
    }
    // At one minute, five is no more than a few too many.
    over = 1;
    return right >= 2 && right <= 11 && f.given == 5 * right;
}

bool minutesOff(const Facts& f, int least, int most, int& over) {
    over = signOf(f.off);
    return hourKept(f) && std::abs(f.off) >= least && std::abs(f.off) <= most;
}

bool offByFive(const Facts& f, int& over) {
    return minutesOff(f, 5, 5, over);
}

bool offByOne(const Facts& f, int& over) {
    return minutesOff(f, 1, 1, over);
}

bool tooFar(const Facts& f, int& over) {
    return f.off > 0 && minutesOff(f, 2, kFewMinutes, over);
}

bool notFarEnough(const Facts& f, int& over) {
    return f.off < 0 && minutesOff(f, 2, kFewMinutes, over);
}

// "How long?" set on the hands: the right length, turned back from the start instead of on.
bool turnedBack(const Facts& f, int& over) {
    if (f.form != Form::Hands || !f.from) return false;
    const int length = wrapped(f.asked - *f.from, TimeOfDay::kHalfDay);
    const TimeOfDay back(wrapped(*f.from - length, TimeOfDay::kHalfDay));
    if (length == 0 || back.minutes() == f.asked) return false;
    const double backPlace = back.hour() % 12 + back.minute() / 60.0;
    over = -1;
    return f.given == back.minute() && std::fabs(std::remainder(f.shortAt - backPlace, 12)) <= 0.5;
}

// Readings, the hour right or one on: the minutes a child reads by counting the wrong way, from
// the wrong number, or past the hour where they are to it.

// Counted from the 12 anticlockwise: 8:40 read as 8:20, or 9:25 set with the long hand on the 7.
// Close to the half hour it is no more than a miscount. On the hands the short hand is in its
// hour, and the long hand is told the shorter way to its place; 3:10 set with the long hand on
// the 10 is the 10 taken for ten minutes.
bool longHandWrongWay(const Facts& f, int& over) {
    const bool mirrored = f.minute != 0 && f.given == 60 - f.minute && std::abs(f.off) >= 10;
    over = f.form == Form::Reading ? signOf(f.off) : 0;
    if (f.form == Form::Hands) return mirrored && !f.from && hourKept(f) && f.given != 5 * f.minute;
    return f.form == Form::Reading && f.saidHour == f.hour && mirrored;
}

// Words that name the next hour, with the hour passed in them: 12:30 said "halb zwölf", 7:45
// "quarter to seven". The child took the hour from the dial as the digits say it.
bool passedHourNamed(const Facts& f, int& over) {
    over = -1;
    return f.form == Form::Reading && f.nextHourSaid && minutesRight(f) &&
           f.saidHour == (f.hour + 11) % 12;
}

// "Twenty-five past six", 6:25, said "twenty-five to seven": the minutes from the 12 counted to
// the hour instead. The mirror of a "to" written as "past".
bool pastReadAsTo(const Facts& f, int& over) {
    over = 1;
    return f.form == Form::Reading && f.nextHourSaid && f.minute > 0 && f.minute < 30 &&
           f.saidHour == f.hour && f.given == 60 - f.minute;
}

// Quarter past and quarter to changed places: 3:45 read or set as 3:15, or as 4:15 by "quarter
// to four"; 3:15 as 3:45, or as 2:45.
bool quartersSwapped(const Facts& f, int& over) {
    if (f.form == Form::Count) return false;
    int saidHour = f.saidHour;
    if (f.form == Form::Hands) {
        // Set: the time the hands show, with the short hand near where that time puts it.
        const TimeOfDay shown = TimeOfDay::fromHands(30 * f.shortAt, 6 * f.longAt);
        const double shownPlace = shown.hour() % 12 + shown.minute() / 60.0;
        if (apart(f.shortAt, shownPlace, 12) > 0.5) return false;
        saidHour = shown.hour() % 12;
    }
    const int next = (f.hour + 1) % 12, last = (f.hour + 11) % 12;
    // Half an hour out, the way the time read lies from the time asked.
    if (f.minute == 45 && f.given == 15) {
        over = saidHour == next ? 1 : -1;
        return saidHour == f.hour || saidHour == next;
    }
    if (f.minute == 15 && f.given == 45) {
        over = saidHour == last ? -1 : 1;
        return saidHour == f.hour || saidHour == last;
    }
    return false;
}

// "Ten to three", 2:50, read as 3:10: the minutes left to the hour taken as past it.
bool toReadAsPast(const Facts& f, int& over) {
    over = 1;
    return f.form == Form::Reading && f.minute > 30 && f.saidHour == (f.hour + 1) % 12 &&
           f.given == 60 - f.minute;
}

// The numbers counted from the short hand's to the long hand's: 3:40 read as 3:25. Where that
// is only a number off (at one o'clock), it is the miscount.
bool minutesFromShortHand(const Facts& f, int& over) {
    if (f.form != Form::Reading || f.saidHour != f.hour || f.hour == 0) return false;
    const int counted = 5 * wrapped(f.minute / 5 - f.hour, 12) + f.minute % 5;
    over = signOf(f.off);
    return f.given == counted && std::abs(f.off) > 5;
}

// The short hand nearly at the next number read as on it: 8:55 read as 9:55.
bool hourRoundedUp(const Facts& f, int& over) {
    over = 1;
    return f.form == Form::Reading && minutesRight(f) && f.minute > 37 &&
           f.saidHour == (f.hour + 1) % 12;
}

// "How long?": the written times taken from each other as if they were numbers, as if an hour
// had a hundred minutes: 2:45 to 3:15 answered 70.
bool subtractedAsNumbers(const Facts& f, int& over) {
    if (f.form != Form::Count || !f.from) return false;
    const TimeOfDay start(*f.from), end(*f.from + f.asked);
    const int startHour = start.hour() % 12, endHour = end.hour() % 12;
    const int hours = wrapped(endHour - startHour, 12);
    const int asNumbers = 100 * hours + end.minute() - start.minute();
    over = signOf(f.off);
    return hours > 0 && asNumbers != f.asked && f.given == asNumbers;
}

// "How long?" counted in fives: the mark the long hand starts on counted as the first five.
bool countedTheStart(const Facts& f, int& over) {
    over = 1;
    return f.form == Form::Count && f.step == 1 && f.asked % 5 == 0 && f.off == 5;
}

struct Rule {
    Mistake mistake;
    bool (*holds)(const Facts&, int& over);
};

// The first rule that holds names the mistake: the most telling ones come first.
constexpr Rule kRules[] = {
    {Mistake::Right, isRight},
    {Mistake::HoursMiscounted, hoursMiscounted},
    {Mistake::HandsSwapped, handsSwapped},
    {Mistake::InHours, inHours},
    {Mistake::SubtractedAsNumbers, subtractedAsNumbers},
    {Mistake::AcrossTheHour, acrossTheHour},
    {Mistake::CountedTheStart, countedTheStart},
    // After the hour not counted on: half an hour back and on put the long hand in one place,
    // and a short hand left in the starting hour is the likelier slip.
    {Mistake::TurnedBack, turnedBack},
    {Mistake::HourNotGeared, hourNotGeared},
    // Before the hour one off: these readings get the hour wrong by one for a reason of their own.
    {Mistake::PassedHourNamed, passedHourNamed},
    {Mistake::QuartersSwapped, quartersSwapped},
    {Mistake::ToReadAsPast, toReadAsPast},
    {Mistake::PastReadAsTo, pastReadAsTo},
    {Mistake::HourRoundedUp, hourRoundedUp},
    {Mistake::HourOffByOne, hourOffByOne},
    {Mistake::HourHandOff, hourHandOff},
    {Mistake::LongHandWrongWay, longHandWrongWay},
    {Mistake::MinutesFromShortHand, minutesFromShortHand},
    {Mistake::MinutesAsNumber, minutesAsNumber},
    {Mistake::OffByFive, offByFive},
    {Mistake::OffByOne, offByOne},
    {Mistake::TooFar, tooFar},
    {Mistake::NotFarEnough, notFarEnough},
};

Diagnosis diagnose(const Facts& f) {
    for (const Rule& rule : kRules) {
        int over = 0;
        if (rule.holds(f, over)) return {rule.mistake, over};
    }
    return {Mistake::Wrong, 0};
}

Facts askedFor(Form form, int time) {
    Facts f;
    f.form = form;
    f.asked = wrapped(time, TimeOfDay::kHalfDay);
    f.hour = f.asked / 60;
    f.minute = TimeOfDay(f.asked).minute();
    f.place = f.hour + f.minute / 60.0;
    f.type = TimeOfDay(f.asked).type();
    return f;
}

int aroundTheDial(int minutes) {
    return wrapped(minutes + 30, 60) - 30;
}

} // namespace

Diagnosis checkHands(int asked, Hands hands, std::optional<int> from, bool geared) {
    if (!std::isfinite(hands.hour) || !std::isfinite(hands.minute)) return {Mistake::Wrong, 0};
    Facts f = askedFor(Form::Hands, asked);
    f.from = from;
    f.shortAt = dial::wrapDegrees(hands.hour) / 30;
    f.longAt = dial::wrapDegrees(hands.minute) / 6;
    f.shortOff = std::remainder(f.shortAt - f.place, 12);
    f.given = wrapped(static_cast<int>(std::lround(f.longAt)), 60);
    f.off = aroundTheDial(f.given - f.minute);
    Diagnosis d = diagnose(f);
    d.shortRight = shortHandRight(f);
    d.longRight = minutesRight(f);
    d.hands = hands;
    d.geared = geared;
    return d;
}

Diagnosis checkReading(int asked, int hour, int minute, words::TypedForm said) {
    if (hour < 0 || minute < 0 || minute > 59) return {Mistake::Wrong, 0};
    Facts f = askedFor(Form::Reading, asked);
    f.saidHour = hour % 12;
    f.nextHourSaid = said == words::TypedForm::To || said == words::TypedForm::Half;
    f.given = minute;
    f.off = aroundTheDial(minute - f.minute);
    Diagnosis d = diagnose(f);
    d.shortRight = f.saidHour == f.hour;
    d.longRight = minutesRight(f);
    d.said = said;
    return d;
}

Diagnosis checkMinutes(int asked, int from, int answered, int step) {
    Facts f;
    f.step = step;
    f.form = Form::Count;
    f.asked = asked;
    f.from = wrapped(from, TimeOfDay::kHalfDay);
    f.given = answered;
    f.off = answered - asked;
    return diagnose(f);
}

const char* mistakeCode(Mistake mistake) {
    switch (mistake) {
    case Mistake::Right:
        return "right";
    case Mistake::HandsSwapped:
        return "hands-swapped";
    case Mistake::AcrossTheHour:
        return "across-the-hour";
    case Mistake::HourNotGeared:
        return "hour-not-geared";
    case Mistake::HourOffByOne:
        return "hour-off-by-one";
    case Mistake::HourHandOff:
        return "hour-hand-off";
    case Mistake::MinutesAsNumber:
        return "minutes-as-number";
    case Mistake::OffByFive:
        return "off-by-five";
    case Mistake::OffByOne:
        return "off-by-one";
    case Mistake::TooFar:
        return "too-far";
    case Mistake::NotFarEnough:
        return "not-far-enough";
    case Mistake::InHours:
        return "in-hours";
    case Mistake::HoursMiscounted:
        return "hours-miscounted";
    case Mistake::TurnedBack:
        return "turned-back";
    case Mistake::AmPmSwapped:
        return "am-pm-swapped";
    case Mistake::WrongPartOfDay:
        return "wrong-part-of-day";
    case Mistake::TenNotTwelve:
        return "ten-not-twelve";
    case Mistake::HourAsOnDial:
        return "hour-as-on-dial";
    case Mistake::MidnightAsTwelve:
        return "midnight-as-twelve";
    case Mistake::MidnightAsTwentyFour:
        return "midnight-as-twenty-four";
    case Mistake::NoonAsMidnight:
        return "noon-as-midnight";
    case Mistake::HundredNotSixty:
        return "hundred-not-sixty";
    case Mistake::HalfDayNotDay:
        return "half-day-not-day";
    case Mistake::OtherFact:
        return "other-fact";
    case Mistake::JumpToHour:
        return "jump-to-hour";
    case Mistake::JumpOn:
        return "jump-on";
    case Mistake::TimesAsNumbers:
        return "times-as-numbers";
    case Mistake::AddedNotSubtracted:
        return "added-not-subtracted";
    case Mistake::SubtractedNotAdded:
        return "subtracted-not-added";
    case Mistake::EndsLater:
        return "ends-later";
    case Mistake::OrderReversed:
        return "order-reversed";
    case Mistake::LongHandWrongWay:
        return "long-hand-wrong-way";
    case Mistake::QuartersSwapped:
        return "quarters-swapped";
    case Mistake::ToReadAsPast:
        return "to-read-as-past";
    case Mistake::MinutesFromShortHand:
        return "minutes-from-short-hand";
    case Mistake::HourRoundedUp:
        return "hour-rounded-up";
    case Mistake::SubtractedAsNumbers:
        return "subtracted-as-numbers";
    case Mistake::CountedTheStart:
        return "counted-the-start";
    case Mistake::PassedHourNamed:
        return "passed-hour-named";
    case Mistake::PastReadAsTo:
        return "past-read-as-to";
    case Mistake::Wrong:
        return "wrong";
    }
    return "wrong";
}

} // namespace teaching
