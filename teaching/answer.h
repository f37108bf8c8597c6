// A child's answer, whatever control gave it: hands set on the dial, a time read (typed or
// picked), or minutes counted. The task says which form its answer takes; the diagnosis rules and
// the feedback speak in that form. Hand angles in degrees clockwise from twelve.
#pragma once

#include "clock/timeofday.h"
#include "clock/typedtime.h"

namespace teaching {

enum class Form { Hands, Reading, Count };

struct Given {
    dial::Hands hands{};      // Hands
    int hour = 0, minute = 0; // Reading: the hour 1 to 12 (0 reads as 12)
    int minutes = 0;          // Count
    bool geared = false;      // Hands: turning one hand turned the other
    // Reading: how the hour was said; picked and digits alike say it as the dial shows it.
    words::TypedForm said = words::TypedForm::Digits;

    static Given ofHands(dial::Hands hands, bool geared = false) {
        return {hands, 0, 0, 0, geared};
    }
    static Given ofReading(int hour, int minute, words::TypedForm said = words::TypedForm::Digits) {
        return {{}, hour, minute, 0, false, said};
    }
    static Given ofCount(int minutes) { return {{}, 0, 0, minutes}; }
    // A choice's value in the form: a time (minutes past twelve) for a reading, else minutes.
    static Given picked(Form form, int value) {
        if (form != Form::Reading) return ofCount(value);
        const TimeOfDay t(value);
        return ofReading(t.hour(), t.minute());
    }
};

} // namespace teaching
