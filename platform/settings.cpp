#include "platform/settings.h"

#include "platform/programdir.h"

#include <QSettings>

namespace platform {
namespace {

// QSettings in its native format: ~/.config/org.horavio.Horavio/horavio.conf on Linux.
class UserSettings : public Settings {
  public:
    bool flag(const QString& key, bool otherwise) override {
        return store().value(key, otherwise).toBool();
    }
    void setFlag(const QString& key, bool on) override { store().setValue(key, on); }
    int number(const QString& key, int otherwise) override {
        bool ok = false;
        const int value = store().value(key, otherwise).toInt(&ok);
        return ok ? value : otherwise;
    }
    void setNumber(const QString& key, int value) override { store().setValue(key, value); }

  private:
    QSettings& store() {
        static QSettings s(QSettings::NativeFormat, QSettings::UserScope,
                           kAppId, QStringLiteral("horavio"));
        return s;
    }
};

} // namespace

Settings& Settings::real() {
    static UserSettings settings;
    return settings;
}

} // namespace platform
