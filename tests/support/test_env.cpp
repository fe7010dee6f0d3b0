/*
 * Saves HOME and three XDG variables, points them into a temporary directory holding config, data
 * and Documents folders, and writes user-dirs.dirs there. The destructor restores the variables.
 * fixture and copyFixture locate test files and copy them into a folder.
 */
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "app/settings/registry.h"

namespace kavrix::test {

TestEnv::TestEnv() {
    oldHome_ = qgetenv("HOME");
    oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    oldData_ = qgetenv("XDG_DATA_HOME");
    oldState_ = qgetenv("XDG_STATE_HOME");
    QDir d(dir_.path());
    d.mkpath(QStringLiteral("config"));
    d.mkpath(QStringLiteral("data"));
    d.mkpath(QStringLiteral("Documents"));
    qputenv("HOME", dir_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", configHome().toUtf8());
    qputenv("XDG_DATA_HOME", dataHome().toUtf8());
    qputenv("XDG_STATE_HOME", stateHome().toUtf8());
    // The Documents folder comes from user-dirs.dirs in the config folder.
    QFile dirs(configHome() + QStringLiteral("/user-dirs.dirs"));
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write(QByteArray("XDG_DOCUMENTS_DIR=\"") + documents().toUtf8() + "\"\n");
    setRegistryFilePath(QString());
    // Made last so it replaces whatever prompt was installed; as a member it is destroyed after
    // the destructor body, which puts the earlier prompt back.
    quietPrompt_ = std::make_unique<ScriptedPrompt>();
}

TestEnv::~TestEnv() {
    qputenv("HOME", oldHome_);
    qputenv("XDG_CONFIG_HOME", oldConfig_);
    qputenv("XDG_DATA_HOME", oldData_);
    // XDG_STATE_HOME is removed when it had no value before, as isNull shows.
    if (oldState_.isNull())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", oldState_);
}

QString fixture(const QString& name) {
    return QStringLiteral(KAVRIX_FIXTURES_DIR "/") + name;
}

QString copyFixture(const QString& name, const QString& dir) {
    const QString target = dir + QLatin1Char('/') + QFileInfo(name).fileName();
    // QFile::copy does not overwrite an existing file, so any old copy is removed first.
    QFile::remove(target);
    QFile::copy(fixture(name), target);
    // Owner read and write, so a test can change the copy even when the fixture is read-only.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

}  // namespace kavrix::test
