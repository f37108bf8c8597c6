#!/usr/bin/env python3
# Makes a results file (results.sqlite) holding a small demo class: six children and three weeks
# of answers, for the teacher's view's screenshots. The tables are those of the store's layout 2
# (teacher/schema.cpp); a file that has them already is only added to.
# usage: tools/demo-class.py PATH/results.sqlite
import datetime
import random
import sqlite3
import sys
import uuid

db = sqlite3.connect(sys.argv[1])
if not db.execute("SELECT count(*) FROM sqlite_master WHERE name = 'answers'").fetchone()[0]:
    db.executescript("""
        CREATE TABLE schema_version (version INTEGER NOT NULL);
        INSERT INTO schema_version (version) VALUES (2);
        CREATE TABLE children (uid TEXT PRIMARY KEY, name TEXT NOT NULL,
            picture INTEGER NOT NULL, removed INTEGER NOT NULL DEFAULT 0,
            added TEXT NOT NULL, sent INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE answers (uid TEXT PRIMARY KEY,
            child TEXT NOT NULL REFERENCES children (uid), at TEXT NOT NULL,
            kind INTEGER NOT NULL, level INTEGER NOT NULL, asked INTEGER NOT NULL,
            answered TEXT NOT NULL, mistake TEXT NOT NULL, tries INTEGER NOT NULL,
            seconds REAL NOT NULL, sent INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE rounds (uid TEXT PRIMARY KEY,
            child TEXT NOT NULL REFERENCES children (uid), at TEXT NOT NULL,
            kind INTEGER NOT NULL, level INTEGER NOT NULL, stars INTEGER NOT NULL,
            sent INTEGER NOT NULL DEFAULT 0);
        CREATE INDEX answers_by_child ON answers (child, at);
        CREATE INDEX rounds_by_child ON rounds (child, at);
        CREATE INDEX answers_waiting ON answers (sent) WHERE sent = 0;
        CREATE INDEX rounds_waiting ON rounds (sent) WHERE sent = 0;
    """)
rnd = random.Random(4)
names = ["Mia", "Noah", "Lena", "Ben", "Sofia", "Jonas"]
mistakes = ["handsSwapped", "minutesAsNumber", "hourNotGeared", "offByFive", "hourOffByOne",
            "offByOne", "acrossTheHour"]
start = datetime.datetime.now(datetime.timezone.utc).replace(hour=9, minute=0, second=0,
                                                             microsecond=0) - datetime.timedelta(days=20)
iso = lambda t: t.strftime("%Y-%m-%dT%H:%M:%S.000Z")
for n, name in enumerate(names):
    child = str(uuid.uuid4())
    db.execute("INSERT INTO children (uid, name, picture, removed, added) VALUES (?, ?, ?, 0, ?)",
               (child, name, n, iso(start + datetime.timedelta(seconds=n))))
    skill = 0.45 + 0.08 * n
    favourite = mistakes[n % len(mistakes)]
    for day in range(21):
        when = start + datetime.timedelta(days=day)
        if when.weekday() > 4:
            continue
        # Each child works through the levels of reading, then setting, at their own pace.
        progress = day * (0.15 + 0.05 * n)
        kind, level = (1, min(4, int(progress))) if progress < 3 else (0, min(4, int(progress - 3)))
        for kind_, level_ in ((kind, level), (1, 0)) if day % 3 == 0 else ((kind, level),):
            for i in range(10):
                p = min(0.95, skill + 0.02 * day - 0.05 * level_)
                right = rnd.random() < p
                mistake = "right" if right else (favourite if rnd.random() < 0.5 else rnd.choice(mistakes))
                db.execute("INSERT INTO answers (uid, child, at, kind, level, asked, answered, mistake,"
                           " tries, seconds) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, ?)",
                           (str(uuid.uuid4()), child, iso(when + datetime.timedelta(seconds=40 * i)),
                            kind_, level_, rnd.randrange(720), "3:05", mistake, rnd.uniform(3, 20)))
db.commit()
