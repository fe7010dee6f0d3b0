#pragma once
// A private home for one test: temporary HOME, XDG config/data folders and Documents folder,
// so nothing a test does reaches the real user's files or settings.

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "scripted_prompt.h"

namespace kavrix::test {

class TestEnv {
  public:
    TestEnv();
    ~TestEnv();
    bool isValid() const { return dir_.isValid(); }
    QString home() const { return dir_.path(); }
    QString documents() const { return dir_.path() + QStringLiteral("/Documents"); }
    QString library() const { return documents() + QStringLiteral("/Kavrix Library/"); }
    QString configHome() const { return dir_.path() + QStringLiteral("/config"); }
    QString dataHome() const { return dir_.path() + QStringLiteral("/data"); }
    QString stateHome() const { return dir_.path() + QStringLiteral("/state"); }
    QString settingsFile() const { return configHome() + QStringLiteral("/kavrix/kavrix.conf"); }
    // The settings file of earlier versions, taken over when settingsFile() is not there.
    QString oldSettingsFile() const {
        return configHome() + QStringLiteral("/kavrix/registry.reg");
    }
    // A path inside the temporary home.
    QString path(const QString& rel) const { return dir_.path() + QLatin1Char('/') + rel; }

  private:
    QTemporaryDir dir_;
    // Answers any dialog a test did not script (OK, Cancel, no file chosen).
    std::unique_ptr<ScriptedPrompt> quietPrompt_;
    QByteArray oldHome_, oldConfig_, oldData_, oldState_;
};

// A fixture file of tests/fixtures.
QString fixture(const QString& name);
// Copies a fixture into `dir` and returns the copy's path.
QString copyFixture(const QString& name, const QString& dir);

}  // namespace kavrix::test
