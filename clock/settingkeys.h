// The names under which the user's choices are remembered. The configuration file holds them,
// so a name once used never changes; every window that reads a choice names it from here.
#pragma once

#include <QLatin1String>

namespace settingkeys {

// The clock window's View menu.
inline constexpr QLatin1String kTimeInWords{"View/TimeInWords"};
inline constexpr QLatin1String kClassroomFace{"View/ClassroomFace"};
inline constexpr QLatin1String kProjector{"View/Projector"};
inline constexpr QLatin1String kSecondHand{"View/SecondHand"};
inline constexpr QLatin1String kMinuteNumbers{"View/MinuteNumbers"};
inline constexpr QLatin1String kClearHands{"View/ClearHands"};
inline constexpr QLatin1String kTwentyFourHour{"View/24Hour"};
inline constexpr QLatin1String kFollowReadout{"View/FollowReadout"};
inline constexpr QLatin1String kSnapToFive{"View/SnapFive"};
inline constexpr QLatin1String kRomanNumerals{"View/RomanNumerals"};

// Practice: what the teacher chose, and whether the class may change it.
inline constexpr QLatin1String kPracticeKind{"Practice/Kind"};
inline constexpr QLatin1String kPracticeLevel{"Practice/Level"};
inline constexpr QLatin1String kPracticeLocked{"Practice/Locked"};
inline constexpr QLatin1String kPracticeSound{"Practice/Sound"};
// -1 until the teacher ticks or clears Geared hands; then 0 or 1.
inline constexpr QLatin1String kPracticeGeared{"Practice/GearedHands"};

// Worksheets: the sheet the teacher made last (not its title or number: each sheet is new).
inline constexpr QLatin1String kSheetKind{"Worksheets/Kind"};
inline constexpr QLatin1String kSheetLevel{"Worksheets/Level"};
inline constexpr QLatin1String kSheetFaces{"Worksheets/Faces"};
inline constexpr QLatin1String kSheetPages{"Worksheets/Pages"};
inline constexpr QLatin1String kSheetNameLine{"Worksheets/NameLine"};
inline constexpr QLatin1String kSheetHourHelp{"Worksheets/HourHelp"};
inline constexpr QLatin1String kSheetMinuteNumbers{"Worksheets/MinuteNumbers"};
inline constexpr QLatin1String kSheetWords{"Worksheets/Words"};
inline constexpr QLatin1String kSheetAnswers{"Worksheets/Answers"};
inline constexpr QLatin1String kSheetRoman{"Worksheets/RomanNumerals"};

// The teacher's view: the code that opens it, as a salt and a hash (hexadecimal), never the
// digits themselves.
inline constexpr QLatin1String kTeacherCodeSalt{"Teacher/CodeSalt"};
inline constexpr QLatin1String kTeacherCodeHash{"Teacher/CodeHash"};
// The export's separator, "comma" or "semicolon"; until the teacher chooses, the language's.
inline constexpr QLatin1String kExportSeparator{"Teacher/ExportSeparator"};

// The school's server (teacher/serveraddress.h reads them).
inline constexpr QLatin1String kResultsHost{"Results/host"};
inline constexpr QLatin1String kResultsPort{"Results/port"};
inline constexpr QLatin1String kResultsDatabase{"Results/database"};
inline constexpr QLatin1String kResultsUser{"Results/user"};
// The class this machine (or user) belongs to, by its name; none named: the one the record holds.
inline constexpr QLatin1String kResultsClass{"Results/class"};

} // namespace settingkeys
