// Fakes for the platform seams, installed by tests in init() and removed in cleanup().
#pragma once

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "platform/programdir.h"
#include "platform/programexit.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "platform/resultsstore.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/speech.h"
#include "platform/statusline.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <set>
#include <vector>

// Virtual time: a wait of any length completes at once, and scripted actions fire when the
// virtual time reaches them, inside the event handling of the wait that spans them.
class FakeClock : public platform::Clock {
  public:
    double now = 0;        // virtual seconds since the clock was made
    double startOfDay = 0; // seconds since midnight at now == 0
    int waits = 0;

    double secondsSinceMidnight() override;
    void handleEvents(double maxWaitSeconds) override;
    // Runs action when the virtual time first reaches t (seconds on the 'now' scale).
    void at(double t, std::function<void()> action);
    bool pending() const { return !script.empty(); }

  private:
    std::multimap<double, std::function<void()>> script;
};

class FakeRandom : public platform::Random {
  public:
    std::vector<double> values; // served in turn; cycles
    size_t served = 0;
    int reseeds = 0;
    void reseed(double) override { ++reseeds; }
    double next() override;
};

class FakeMessages : public platform::Messages {
  public:
    QStringList shown;
    std::function<void()> onShow; // runs inside the "blocking" box, like a user reading it
    void show(const QString& text) override;
    QStringList asked;
    bool yes = true; // the answer to every question
    bool ask(const QString& question) override {
        asked << question;
        return yes;
    }
};

class FakeExit : public platform::ProgramExit {
  public:
    std::vector<int> calls;
    void end(int status) override { calls.push_back(status); }
    bool ending() const override { return !calls.empty(); }
    int status() const override { return calls.empty() ? 0 : calls.front(); }
};

class FakeDesktop : public platform::Desktop {
  public:
    QStringList opened, started;
    bool succeed = true;
    bool openAddress(const QString& address) override;
    bool startProgram(const QString& path) override;
};

// A registry of keys and values kept in memory; records what was asked of it.
class FakeRegistry : public platform::Registry {
  public:
    struct Value {
        uint32_t type;
        QByteArray bytes;
    };
    std::map<QByteArray, std::map<QByteArray, Value>> keys;
    QList<QByteArray> opened, queried;
    int openKeys = 0;

    void set(const QByteArray& key, const QByteArray& name, uint32_t type,
             const QByteArray& bytes) {
        keys[key][name] = {type, bytes};
    }
    long openKey(uint32_t root, const QByteArray& keyName, Key& key) override;
    long queryValue(Key key, const QByteArray& valueName, uint32_t& type, char* data,
                    uint32_t& size) override;
    void closeKey(Key key) override;

  private:
    std::vector<QByteArray> handles;
};

// Remembered choices kept in memory.
class FakeSettings : public platform::Settings {
  public:
    std::map<QString, bool> flags;
    bool flag(const QString& key, bool otherwise) override {
        const auto it = flags.find(key);
        return it == flags.end() ? otherwise : it->second;
    }
    void setFlag(const QString& key, bool on) override {
        if (!fixedKeys.count(key)) flags[key] = on;
    }
    std::map<QString, int> numbers;
    int number(const QString& key, int otherwise) override {
        const auto it = numbers.find(key);
        return it == numbers.end() ? otherwise : it->second;
    }
    void setNumber(const QString& key, int value) override {
        if (!fixedKeys.count(key)) numbers[key] = value;
    }
    std::map<QString, QString> texts;
    QString text(const QString& key, const QString& otherwise) override {
        const auto it = texts.find(key);
        return it == texts.end() ? otherwise : it->second;
    }
    void setText(const QString& key, const QString& value) override {
        if (!fixedKeys.count(key)) texts[key] = value;
    }
    // Keys the school's IT fixed: read, never changed.
    std::set<QString> fixedKeys;
    bool fixed(const QString& key) override { return fixedKeys.count(key) > 0; }
};

// A speech engine that writes down what it was asked to say.
class FakeSpeech : public platform::Speech {
  public:
    bool engine = true;
    QStringList voiceless; // languages it has no voice for
    QStringList said, languages;
    bool available(const QString& language) override {
        return engine && !voiceless.contains(language);
    }
    QString unavailableReason(const QString& language) override {
        if (!engine) return QStringLiteral("no engine");
        return voiceless.contains(language) ? QStringLiteral("no voice") : QString();
    }
    void say(const QString& text, const QString& language) override {
        said << text;
        languages << language;
    }
    // As the engines tell once they have been looked over.
    void findNoVoiceFor(const QString& language) {
        voiceless << language;
        emit availabilityChanged();
    }
};

// The status line's notices, written down.
class FakeStatusLine : public platform::StatusLine {
  public:
    QStringList shown;
    void show(const QString& text) override { shown << text; }
};

// An audio output that writes down what it was asked to play.
class FakeSound : public platform::Sound {
  public:
    std::vector<Cue> played;
    void play(Cue cue) override { played.push_back(cue); }
};

// A class record kept in memory, for windows' tests; `trouble`, when set, is what every call
// answers, as a store that cannot keep results would. `writeTrouble`, when set, is what a write
// answers while the store is otherwise well, as one held by another program a while would;
// `refusedWrites` counts them. `children()` calls are counted in `childReads`.
class FakeResultsStore : public platform::ResultsStore {
  public:
    QString trouble;
    QString writeTrouble;
    int refusedWrites = 0;
    std::vector<platform::ChildEntry> kids;
    std::vector<platform::AnswerEntry> recordedAnswers;
    std::vector<platform::RoundEntry> recordedRounds;

    platform::StoreStatus status() override { return {trouble}; }
    int childReads = 0;
    platform::StoreStatus children(std::vector<platform::ChildEntry>& out) override {
        ++childReads;
        out = trouble.isEmpty() ? kids : std::vector<platform::ChildEntry>{};
        return status();
    }
    platform::StoreStatus addChild(const QString& name, int picture, QString* id) override;
    platform::StoreStatus renameChild(const QString& id, const QString& name) override;
    platform::StoreStatus removeChild(const QString& id) override;
    platform::StoreStatus restoreChild(const QString& id) override;
    platform::StoreStatus recordAnswer(platform::AnswerEntry& answer) override;
    platform::StoreStatus recordRound(platform::RoundEntry& round) override;
    platform::StoreStatus answers(const QString& child,
                                  std::vector<platform::AnswerEntry>& out) override;
    platform::StoreStatus rounds(const QString& child,
                                 std::vector<platform::RoundEntry>& out) override;

    // Each child's level, as moves in the order recorded (the latest recorded is the latest).
    std::vector<platform::LevelEntry> levels;
    platform::StoreStatus recordLevel(platform::LevelEntry& move) override;
    platform::StoreStatus currentLevel(const QString& child, int kind,
                                       std::optional<platform::LevelEntry>& out) override;
    platform::StoreStatus levelHistory(const QString& child,
                                       std::vector<platform::LevelEntry>& out) override;
    // A move of the child's level recorded, as Practice or the teacher would.
    void placeAt(const QString& child, int kind, int level,
                 QLatin1String how = platform::LevelEntry::kByProgram);

    // The school's server as this computer found it; a test bumps `changes` as a fetch that
    // brought something would.
    platform::ServerState server;
    platform::ServerState serverState() override { return server; }

    std::map<QString, QString> settings;
    platform::StoreStatus classSettings(std::map<QString, QString>& out) override {
        out = trouble.isEmpty() ? settings : std::map<QString, QString>{};
        return status();
    }
    platform::StoreStatus setClassSettings(const std::map<QString, QString>& values) override {
        if (trouble.isEmpty())
            for (const auto& [name, value] : values)
                settings[name] = value;
        return status();
    }

  private:
    platform::ChildEntry* find(const QString& id);
    int made = 0;
};

// A program directory in a temporary folder, seeded with the shipped data files.
class TempProgramDir : public platform::ProgramDir {
  public:
    TempProgramDir();
    QString path() override { return dir.path(); }
    // The user's own folder: "user" inside the temporary folder, not made until needed.
    QString userPath() override { return dir.path() + "/user"; }
    // An installed copy's data folder, which a user cannot write.
    bool readOnly = false;
    bool keepsAgreement() override { return !readOnly; }
    QString file(const QString& name) const { return dir.path() + "/" + name; }
    void write(const QString& name, const QByteArray& bytes);
    QByteArray read(const QString& name) const;
    void remove(const QString& name);
    // Copies a file from tests/data into the directory under the given name.
    void copyFixture(const QString& fixture, const QString& name);

  private:
    QTemporaryDir dir;
};

// Lets closed windows be deleted and pending events run, as the event loop would.
void settle();

// The shipped data file, as installed beside the program.
QByteArray shippedData(const QString& name);

// All the usual fakes at once; the test reads and scripts them through the members.
struct FakeWorld {
    FakeClock clock;
    FakeRandom random;
    FakeMessages messages;
    FakeExit exit;
    FakeDesktop desktop;
    FakeRegistry registry;
    FakeSettings settings;
    FakeSpeech speech;
    FakeSound sound;
    FakeStatusLine statusLine;
    FakeResultsStore results;
    TempProgramDir dir;

    FakeWorld();
    ~FakeWorld();
};
