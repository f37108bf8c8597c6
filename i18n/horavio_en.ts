<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Feedback</name>
    <message numerus="yes">
        <source>%n½ hour(s)</source>
        <translation>
            <numerusform>%n½ hours</numerusform>
            <numerusform>%n½ hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is %1. What time will it be in %n minute(s)? Set the clock.</source>
        <translation>
            <numerusform>It is %1. What time will it be in one minute? Set the clock.</numerusform>
            <numerusform>It is %1. What time will it be in %n minutes? Set the clock.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is %1. What time will it be in %n hour(s)? Set the clock.</source>
        <translation>
            <numerusform>It is %1. What time will it be in one hour? Set the clock.</numerusform>
            <numerusform>It is %1. What time will it be in %n hours? Set the clock.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The long hand is %n little mark(s) past the 12, not on the %1. Each little mark is one minute: that is %n minute(s).</source>
        <translation>
            <numerusform>The long hand is %n little mark past the 12, not on the %1. Each little mark is one minute: that is %n minute.</numerusform>
            <numerusform>The long hand is %n little marks past the 12, not on the %1. Each little mark is one minute: that is %n minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The long hand points at the %1. Count in fives from the 12: the %1 means %n minute(s).</source>
        <translation>
            <numerusform>The long hand points at the %1. Count in fives from the 12: the %1 means %n minute.</numerusform>
            <numerusform>The long hand points at the %1. Count in fives from the 12: the %1 means %n minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Each little mark is one minute: for %n minute(s) the long hand goes %n little mark(s) past the 12, not to the %1. Turn it back.</source>
        <translation>
            <numerusform>Each little mark is one minute: for %n minute the long hand goes %n little mark past the 12, not to the %1. Turn it back.</numerusform>
            <numerusform>Each little mark is one minute: for %n minutes the long hand goes %n little marks past the 12, not to the %1. Turn it back.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Count in fives from the 12: %n minute(s) is at the %1. Turn the long hand back to the %1.</source>
        <translation>
            <numerusform>Count in fives from the 12: %n minute is at the %1. Turn the long hand back to the %1.</numerusform>
            <numerusform>Count in fives from the 12: %n minutes is at the %1. Turn the long hand back to the %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Count in fives from the 12: %n minute(s) is at the %1. Turn the long hand further round, to the %1.</source>
        <translation>
            <numerusform>Count in fives from the 12: %n minute is at the %1. Turn the long hand further round, to the %1.</numerusform>
            <numerusform>Count in fives from the 12: %n minutes is at the %1. Turn the long hand further round, to the %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is %n minute(s).</source>
        <translation>
            <numerusform>It is %n minute.</numerusform>
            <numerusform>It is %n minutes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message numerus="yes">
        <source>%n little mark(s) past the %1</source>
        <translation>
            <numerusform>one little mark past the %1</numerusform>
            <numerusform>%n little marks past the %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Turn the long hand on, the way the clock goes, all the way round %n time(s), to %1 again.</source>
        <translation>
            <numerusform>Turn the long hand on, the way the clock goes, all the way round once, to %1 again.</numerusform>
            <numerusform>Turn the long hand on, the way the clock goes, all the way round %n times, to %1 again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Turn the long hand back all the way round %n time(s), to %1 again.</source>
        <translation>
            <numerusform>Turn the long hand back all the way round once, to %1 again.</numerusform>
            <numerusform>Turn the long hand back all the way round %n times, to %1 again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Turn the long hand on, the way the clock goes, all the way round %n time(s) and then on to %1.</source>
        <translation>
            <numerusform>Turn the long hand on, the way the clock goes, all the way round once and then on to %1.</numerusform>
            <numerusform>Turn the long hand on, the way the clock goes, all the way round %n times and then on to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Turn the long hand back all the way round %n time(s) and then back to %1.</source>
        <translation>
            <numerusform>Turn the long hand back all the way round once and then back to %1.</numerusform>
            <numerusform>Turn the long hand back all the way round %n times and then back to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Count the minutes the way the clock goes: from the 12 on to the 1, the 2, the 3. The long hand shows %n minute(s).</source>
        <translation>
            <numerusform>Count the minutes the way the clock goes: from the 12 on to the 1, the 2, the 3. The long hand shows %n minute.</numerusform>
            <numerusform>Count the minutes the way the clock goes: from the 12 on to the 1, the 2, the 3. The long hand shows %n minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Count the minutes the way the clock goes: from the 12 on to the 1, the 2, the 3. For %n minute(s) the long hand goes to %1.</source>
        <translation>
            <numerusform>Count the minutes the way the clock goes: from the 12 on to the 1, the 2, the 3. For %n minute the long hand goes to %1.</numerusform>
            <numerusform>Count the minutes the way the clock goes: from the 12 on to the 1, the 2, the 3. For %n minutes the long hand goes to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is %1: %n minute(s) after %2. Count the minutes from the 12, the way the clock goes: the long hand has not got to the 6 yet, so it is %3.</source>
        <translation>
            <numerusform>It is %1: %n minute after %2. Count the minutes from the 12, the way the clock goes: the long hand has not got to the 6 yet, so it is %3.</numerusform>
            <numerusform>It is %1: %n minutes after %2. Count the minutes from the 12, the way the clock goes: the long hand has not got to the 6 yet, so it is %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is %1: %n minute(s) before %2. The short hand has not got to the %3 yet, so it is %4.</source>
        <translation>
            <numerusform>It is %1: one minute before %2. The short hand has not got to the %3 yet, so it is %4.</numerusform>
            <numerusform>It is %1: %n minutes before %2. The short hand has not got to the %3 yet, so it is %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Count the minutes from the 12, not from the short hand: in fives from the 12 to the long hand, that is %n minute(s).</source>
        <translation>
            <numerusform>Count the minutes from the 12, not from the short hand: in fives from the 12 to the long hand, that is %n minute.</numerusform>
            <numerusform>Count the minutes from the 12, not from the short hand: in fives from the 12 to the long hand, that is %n minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2 is %n minute(s).</source>
        <translation>
            <numerusform>From %1 to %2 is %n minute.</numerusform>
            <numerusform>From %1 to %2 is %n minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2 is %n minute(s), and on to %3 is %4 more: %5.</source>
        <translation>
            <numerusform>From %1 to %2 is %n minute, and on to %3 is %4 more: %5.</numerusform>
            <numerusform>From %1 to %2 is %n minutes, and on to %3 is %4 more: %5.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message numerus="yes">
        <source>%1: %n page(s), seed %2</source>
        <translation>
            <numerusform>%1: %n page, seed %2</numerusform>
            <numerusform>%1: %n pages, seed %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n child(ren) added to the class.</source>
        <translation>
            <numerusform>%n child added to the class.</numerusform>
            <numerusform>%n children added to the class.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped:</source>
        <translation>
            <numerusform>%n line skipped:</numerusform>
            <numerusform>%n lines skipped:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation>
            <numerusform>%1: %n page</numerusform>
            <numerusform>%1: %n pages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmPractice</name>
    <message numerus="yes">
        <source>%n answers given in Practice were not kept.</source>
        <translation>
            <numerusform>%n answer given in Practice was not kept.</numerusform>
            <numerusform>%n answers given in Practice were not kept.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds were not kept.</source>
        <translation>
            <numerusform>%n round was not kept.</numerusform>
            <numerusform>%n rounds were not kept.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmTeacher</name>
    <message numerus="yes">
        <source>Secure: at least %1 of the last %n answer(s) of each kind of time the level teaches right (o&apos;clock, half past...). Point at a cell to see each kind of time; ▶ marks a child&apos;s own level. Double-click a child to see their page.</source>
        <translation>
            <numerusform>Secure: the last answer (%1 of %n) of each kind of time the level teaches right (o&apos;clock, half past...). Point at a cell to see each kind of time; ▶ marks a child&apos;s own level. Double-click a child to see their page.</numerusform>
            <numerusform>Secure: at least %1 of the last %n answers of each kind of time the level teaches right (o&apos;clock, half past...). Point at a cell to see each kind of time; ▶ marks a child&apos;s own level. Double-click a child to see their page.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n children are on the class list; the first %1 are shown.</source>
        <translation>
            <numerusform>%n child is on the class list; the first %1 are shown.</numerusform>
            <numerusform>%n children are on the class list; the first %1 are shown.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows on the school&apos;s server could not be read.</source>
        <translation>
            <numerusform>%n row on the school&apos;s server could not be read.</numerusform>
            <numerusform>%n rows on the school&apos;s server could not be read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The school&apos;s server refused %n rows, which wait on this computer:</source>
        <translation>
            <numerusform>The school&apos;s server refused %n row, which waits on this computer:</numerusform>
            <numerusform>The school&apos;s server refused %n rows, which wait on this computer:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That is not the teacher code. Wait %n second(s) before the next try.</source>
        <translation>
            <numerusform>That is not the teacher code. Wait %n second before the next try.</numerusform>
            <numerusform>That is not the teacher code. Wait %n seconds before the next try.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n Child(ren)</source>
        <translation>
            <numerusform>Add %n Child</numerusform>
            <numerusform>Add %n Children</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n child(ren) added.</source>
        <translation>
            <numerusform>%n child added.</numerusform>
            <numerusform>%n children added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped.</source>
        <translation>
            <numerusform>%n line skipped.</numerusform>
            <numerusform>%n lines skipped.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file ends after %n field(s).</source>
        <translation>
            <numerusform>the file ends after %n field.</numerusform>
            <numerusform>the file ends after %n fields.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>teacher::Names</name>
    <message numerus="yes">
        <source>%1 (%n time(s))</source>
        <translation>
            <numerusform>%1 (once)</numerusform>
            <numerusform>%1 (%n times)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s)</source>
        <translation>
            <numerusform>%n answer</numerusform>
            <numerusform>%n answers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them right</source>
        <translation>
            <numerusform>%n of them right</numerusform>
            <numerusform>%n of them right</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n answer(s) right</source>
        <translation>
            <numerusform>%1: %2 of %n answer right</numerusform>
            <numerusform>%1: %2 of %n answers right</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WhoIsPractising</name>
    <message numerus="yes">
        <source>%n children are on the class list; the first %1 are shown.</source>
        <translation>
            <numerusform>%n child is on the class list; the first %1 are shown.</numerusform>
            <numerusform>%n children are on the class list; the first %1 are shown.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>teacher::ClassImport</name>
    <message numerus="yes">
        <source>%n child(ren) will be added.</source>
        <translation>
            <numerusform>%n child will be added.</numerusform>
            <numerusform>%n children will be added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) will be skipped.</source>
        <translation>
            <numerusform>%n line will be skipped.</numerusform>
            <numerusform>%n lines will be skipped.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>teacher::ReportWords</name>
    <message numerus="yes">
        <source>Secure means: at least %1 of the last %n answer(s) of each kind of time (o&apos;clock, half past...) at that exercise and level were right.</source>
        <translation>
            <numerusform>Secure means: at least %1 of the last %n answer of each kind of time (o&apos;clock, half past...) at that exercise and level were right.</numerusform>
            <numerusform>Secure means: at least %1 of the last %n answers of each kind of time (o&apos;clock, half past...) at that exercise and level were right.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers over the last %n week(s)</source>
        <translation>
            <numerusform>Answers over the last week</numerusform>
            <numerusform>Answers over the last %n weeks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>teacher::ReportMenu</name>
    <message numerus="yes">
        <source>%n report(s) saved to %1.</source>
        <translation>
            <numerusform>%n report saved to %1.</numerusform>
            <numerusform>%n reports saved to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n report(s) sent to the printer.</source>
        <translation>
            <numerusform>%n report sent to the printer.</numerusform>
            <numerusform>%n reports sent to the printer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>teaching</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You leave home at %1. The walk to school takes %n minute(s). When do you get to school?</source>
        <translation>
            <numerusform>You leave home at %1. The walk to school takes %n minute. When do you get to school?</numerusform>
            <numerusform>You leave home at %1. The walk to school takes %n minutes. When do you get to school?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>School starts at %1. The walk takes %n minute(s). When must you leave?</source>
        <translation>
            <numerusform>School starts at %1. The walk takes %n minute. When must you leave?</numerusform>
            <numerusform>School starts at %1. The walk takes %n minutes. When must you leave?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The bus leaves at %1. The ride to town takes %n minute(s). When does the bus get to town?</source>
        <translation>
            <numerusform>The bus leaves at %1. The ride to town takes %n minute. When does the bus get to town?</numerusform>
            <numerusform>The bus leaves at %1. The ride to town takes %n minutes. When does the bus get to town?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The bus gets to town at %1. The ride takes %n minute(s). When did the bus leave?</source>
        <translation>
            <numerusform>The bus gets to town at %1. The ride takes %n minute. When did the bus leave?</numerusform>
            <numerusform>The bus gets to town at %1. The ride takes %n minutes. When did the bus leave?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lunch starts at %1. It lasts %n minute(s). When does lunch end?</source>
        <translation>
            <numerusform>Lunch starts at %1. It lasts %n minute. When does lunch end?</numerusform>
            <numerusform>Lunch starts at %1. It lasts %n minutes. When does lunch end?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lunch ends at %1. It lasts %n minute(s). When does lunch start?</source>
        <translation>
            <numerusform>Lunch ends at %1. It lasts %n minute. When does lunch start?</numerusform>
            <numerusform>Lunch ends at %1. It lasts %n minutes. When does lunch start?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The film starts at %1. It lasts %n minute(s). When does it end?</source>
        <translation>
            <numerusform>The film starts at %1. It lasts %n minute. When does it end?</numerusform>
            <numerusform>The film starts at %1. It lasts %n minutes. When does it end?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The film ends at %1. It lasts %n minute(s). When does it start?</source>
        <translation>
            <numerusform>The film ends at %1. It lasts %n minute. When does it start?</numerusform>
            <numerusform>The film ends at %1. It lasts %n minutes. When does it start?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Football practice starts at %1. It lasts %n minute(s). When does it end?</source>
        <translation>
            <numerusform>Football practice starts at %1. It lasts %n minute. When does it end?</numerusform>
            <numerusform>Football practice starts at %1. It lasts %n minutes. When does it end?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Football practice ends at %1. It lasts %n minute(s). When does it start?</source>
        <translation>
            <numerusform>Football practice ends at %1. It lasts %n minute. When does it start?</numerusform>
            <numerusform>Football practice ends at %1. It lasts %n minutes. When does it start?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Count the first jump again: from %1 to %2 is %n minute(s). Then jump on to %3.</source>
        <translation>
            <numerusform>Count the first jump again: from %1 to %2 is %n minute. Then jump on to %3.</numerusform>
            <numerusform>Count the first jump again: from %1 to %2 is %n minutes. Then jump on to %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Count the jump again: from %1 to %2 is %n minute(s).</source>
        <translation>
            <numerusform>Count the jump again: from %1 to %2 is %n minute.</numerusform>
            <numerusform>Count the jump again: from %1 to %2 is %n minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The jump to the o&apos;clock is right. Count the next jump again: from %1 to %2 is %n minute(s).</source>
        <translation>
            <numerusform>The jump to the o&apos;clock is right. Count the next jump again: from %1 to %2 is %n minute.</numerusform>
            <numerusform>The jump to the o&apos;clock is right. Count the next jump again: from %1 to %2 is %n minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You know when it ends, so count back: go back %n minute(s) from %1.</source>
        <translation>
            <numerusform>You know when it ends, so count back: go back %n minute from %1.</numerusform>
            <numerusform>You know when it ends, so count back: go back %n minutes from %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You know when it starts, so count on: go on %n minute(s) from %1.</source>
        <translation>
            <numerusform>You know when it starts, so count on: go on %n minute from %1.</numerusform>
            <numerusform>You know when it starts, so count on: go on %n minutes from %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 takes longer: %n minute(s).</source>
        <translation>
            <numerusform>%1 takes longer: %n minute.</numerusform>
            <numerusform>%1 takes longer: %n minutes.</numerusform>
        </translation>
    </message>
</context>
</TS>
