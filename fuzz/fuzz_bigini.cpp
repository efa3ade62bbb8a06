// The INI engine on arbitrary bytes: load, read everything, write a key and a list, write
// back, reload, and check that what was written reads back and that writing it again is
// seen as no change.

#include "FuzzSupport.h"

#include "storage/BigIniFile.h"
#include "storage/IoError.h"

#include <QCoreApplication>

namespace {

void readEverything(TBigIniFile &ini) {
    QByteArrayList sections;
    ini.ReadSections(sections);
    for (const QByteArray &section : sections) {
        QByteArrayList names, values;
        ini.ReadSection(section, names);
        ini.ReadSectionValues(section, values);
        for (const QByteArray &name : names) {
            ini.ReadString(section, name, QByteArray());
            ini.ReadInteger(section, name, 0);
            ini.ReadBool(section, name, false);
            ini.ReadColor(section, name, 0);
        }
        QByteArrayList list;
        try {
            ini.ReadStringList(section, list, QByteArray());
        } catch (const IoError &) {
            // a list claiming far more lines than the file holds: refused, not a fault
        }
    }
    QByteArrayList lines;
    ini.ReadAllLines(lines);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString path = fuzz::scratchFolder() + QStringLiteral("fuzz.ini");
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    fuzz::writeFile(path, input);

    // What gets written: a value and a list cut from the input, without line breaks.
    QByteArray value = input.left(40);
    value.replace('\r', "").replace('\n', "");
    QByteArrayList list;
    for (QByteArray line : input.split('\n').mid(0, 64))
        list.append(line.replace('\r', ""));

    {
        TBigIniFile ini(path);
        readEverything(ini);
        ini.WriteString("Fuzz", "Key", value);
        ini.WriteStringList("Fuzz_List", list);
        ini.UpdateFile();
        FUZZ_CHECK(!ini.HasChanged());
    }
    {
        TBigIniFile ini(path);
        FUZZ_CHECK(ini.ReadString("Fuzz", "Key", "default") == value);
        QByteArrayList back;
        ini.ReadStringList("Fuzz_List", back, QByteArray());
        FUZZ_CHECK(back == list);
        ini.WriteString("Fuzz", "Key", value);
        ini.WriteStringList("Fuzz_List", list);
        FUZZ_CHECK(!ini.HasChanged());
        readEverything(ini);
    }
    return 0;
}
