/*
 * Gives typed access to the settings file through the key table. Each QuilletConfig owns one
 * TBigIniFile opened on the path. SettingsKeys::spec supplies a key's section, name, type and
 * defaults. value() reads through the engine with the key's default as the fallback, setValue()
 * changes the engine's memory, and only save() calls UpdateFile. The static read() and write()
 * wrap one of these objects for a single use.
 */
#include "storage/QuilletConfig.h"

#include "storage/BigIniFile.h"
#include "storage/IoError.h"

namespace {

// List entries are stored as UTF-8 lines, one per list item.
QByteArrayList toUtf8List(const QStringList &list) {
    QByteArrayList out;
    out.reserve(list.size());
    for (const QString &s : list)
        out << s.toUtf8();
    return out;
}

QStringList fromUtf8List(const QByteArrayList &list) {
    QStringList out;
    out.reserve(list.size());
    for (const QByteArray &s : list)
        out << QString::fromUtf8(s);
    return out;
}

} // namespace

// The engine is held through unique_ptr, so the header needs only a forward declaration of
// TBigIniFile.
QuilletConfig::QuilletConfig(const QString &settingsFile)
    : m_ini(std::make_unique<TBigIniFile>(settingsFile)) {}

// Defined here, where TBigIniFile is complete, so that unique_ptr can destroy it.
QuilletConfig::~QuilletConfig() = default;

QVariant QuilletConfig::defaultValue(SettingKey key) const {
    const SettingSpec &spec = SettingsKeys::spec(key);
    // A computed default receives this config, so it can derive its value from other settings in
    // the same file.
    return spec.computedDefault ? spec.computedDefault(*this) : spec.fixedDefault;
}

QVariant QuilletConfig::value(SettingKey key) const {
    const SettingSpec &spec = SettingsKeys::spec(key);
    TBigIniFile &ini = *m_ini;
    // Lists have no default. The section's lines are the value and are read before any default is
    // computed.
    if (spec.type == SettingType::List) {
        QByteArrayList lines;
        ini.ReadStringList(spec.section, lines, QByteArray());
        return fromUtf8List(lines);
    }
    const QVariant fallback = defaultValue(key);
    switch (spec.type) {
    case SettingType::Flag:
        return ini.ReadBool(spec.section, spec.name, fallback.toBool());
    case SettingType::Number:
        return ini.ReadInteger(spec.section, spec.name, fallback.toInt());
    case SettingType::Folder:
        return QString::fromUtf8(
            ini.ReadString(spec.section, spec.name, fallback.toString().toUtf8()));
    case SettingType::Colour: {
        // Text that is neither a colour name nor a number gives the default.
        TColor colour = 0;
        // The default is passed as text, so a missing key yields the default's own text, which
        // then parses back to the default.
        const QByteArray text =
            ini.ReadString(spec.section, spec.name, ColorToText(fallback.toUInt()));
        return ColorFromText(text, &colour) ? QVariant(colour) : fallback;
    }
    default:
        // Any other type is stored and returned as raw bytes.
        return ini.ReadString(spec.section, spec.name, fallback.toByteArray());
    }
}

void QuilletConfig::setValue(SettingKey key, const QVariant &value) {
    const SettingSpec &spec = SettingsKeys::spec(key);
    TBigIniFile &ini = *m_ini;
    switch (spec.type) {
    case SettingType::Flag:
        ini.WriteBool(spec.section, spec.name, value.toBool());
        break;
    case SettingType::Number:
        ini.WriteInteger(spec.section, spec.name, value.toInt());
        break;
    case SettingType::Folder:
        ini.WriteString(spec.section, spec.name, value.toString().toUtf8());
        break;
    case SettingType::Colour:
        // Written as text through ColorToText, the same form value() parses with ColorFromText.
        ini.WriteString(spec.section, spec.name, ColorToText(value.toUInt()));
        break;
    case SettingType::List:
        // Replaces the whole list section with the new lines.
        ini.WriteStringList(spec.section, toUtf8List(value.toStringList()));
        break;
    default:
        ini.WriteString(spec.section, spec.name, value.toByteArray());
        break;
    }
}

void QuilletConfig::save() {
    m_ini->UpdateFile();
}

QVariant QuilletConfig::read(const QString &settingsFile, SettingKey key) {
    try {
        return QuilletConfig(settingsFile).value(key);
    } catch (const IoError &) {
        // When the real file throws IoError, a config on an empty path answers instead, so the
        // key's default comes back. This covers a damaged list as well.
        return QuilletConfig(QString()).value(key);
    }
}

void QuilletConfig::write(const QString &settingsFile,
                          const QList<QPair<SettingKey, QVariant>> &values) {
    // All values go into memory first and one save() writes them. An IoError from save() reaches
    // the caller.
    QuilletConfig config(settingsFile);
    for (const auto &[key, value] : values)
        config.setValue(key, value);
    config.save();
}
