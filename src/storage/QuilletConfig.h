#pragma once

#include "storage/SettingsKeys.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

class TBigIniFile;

// The settings file read through the one table of keys (SettingsKeys.h), after KeePassXC's
// Config: a value is asked for by its key and comes back as the file holds it, or as the
// key's default where the file has no such key (or no file is named). Changes stay in memory
// until save(), which writes them in one atomic write; a config dropped unsaved writes
// nothing.
class QuilletConfig {
public:
    // Throws IoError when the file exists but cannot be read. An empty path gives every
    // default.
    explicit QuilletConfig(const QString &settingsFile);
    ~QuilletConfig();
    QuilletConfig(const QuilletConfig &) = delete;
    QuilletConfig &operator=(const QuilletConfig &) = delete;

    // The value as the type of its key says (SettingType). A list throws IoError when the
    // file's list is damaged.
    QVariant value(SettingKey key) const;
    QVariant defaultValue(SettingKey key) const;
    bool flag(SettingKey key) const { return value(key).toBool(); }
    int number(SettingKey key) const { return value(key).toInt(); }
    QByteArray text(SettingKey key) const { return value(key).toByteArray(); }
    QString folder(SettingKey key) const { return value(key).toString(); }
    quint32 colour(SettingKey key) const { return value(key).toUInt(); }
    QStringList list(SettingKey key) const { return value(key).toStringList(); }

    // Changes the value in memory; a later value() sees it.
    void setValue(SettingKey key, const QVariant &value);
    // Writes the changes (nothing when there are none). Throws IoError, leaving the file as it
    // was.
    void save();

    // One value of a settings file; the key's default where the file cannot be read.
    static QVariant read(const QString &settingsFile, SettingKey key);
    // Stores values in one write; throws IoError, leaving the file as it was.
    static void write(const QString &settingsFile,
                      const QList<QPair<SettingKey, QVariant>> &values);

private:
    std::unique_ptr<TBigIniFile> m_ini;
};
