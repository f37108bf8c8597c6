// Seams for the benchmarks that build windows: choices kept in memory, so that the user's own
// file is never touched, and no speech engine, since speech is not what is measured.
#pragma once

#include "platform/settings.h"
#include "platform/speech.h"

#include <map>

class MemorySettings : public platform::Settings {
  public:
    std::map<QString, QString> values;
    bool flag(const QString& key, bool otherwise) override {
        return values.count(key) ? values[key] == QLatin1String("1") : otherwise;
    }
    void setFlag(const QString& key, bool on) override { values[key] = on ? "1" : "0"; }
    int number(const QString& key, int otherwise) override {
        return values.count(key) ? values[key].toInt() : otherwise;
    }
    void setNumber(const QString& key, int value) override { values[key] = QString::number(value); }
    QString text(const QString& key, const QString& otherwise) override {
        return values.count(key) ? values[key] : otherwise;
    }
    void setText(const QString& key, const QString& value) override { values[key] = value; }
};

class QuietSpeech : public platform::Speech {
  public:
    bool available(const QString&) override { return false; }
    QString unavailableReason(const QString&) override { return QStringLiteral("none"); }
    void say(const QString&, const QString&) override {}
};
